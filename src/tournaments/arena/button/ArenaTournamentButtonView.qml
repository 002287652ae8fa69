import QtQuick
import Chess.Liveops
import Chess.Ui.Framework

View {
    id: root

    implicitWidth: emblem.width
    implicitHeight: viewState.IsActive ? emblem.height : 0
    visible: viewState.IsActive

    EventEmblem {
        id: emblem

        objectName: "arenaButton"
        hasRewards: root.viewState.HasRewards
        // Until the prizes can no longer be claimed.
        keepsCountdown: true
        picture: "arena/emblem"
        seconds: root.viewState.RemainingTime
        onTapped: root.viewModel.RequestArenaStart()
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    implicitWidth: emblem.width
    implicitHeight: viewState.IsActive ? emblem.height : 0

    EventEmblem {
        id: emblem

        objectName: "blitzTournamentButton"
        picture: "rooms/blitz_tournament_logo"
        seconds: root.viewState.RemainingSeconds
        showSeconds: false
        visible: root.viewState.IsActive
        onTapped: root.viewModel.OpenFakeTournament()
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The button of a weekly event. It takes no room once the event is over for the player.
View {
    id: root

    property alias picture: emblem.picture
    property alias buttonName: emblem.objectName

    implicitWidth: emblem.width
    implicitHeight: viewState.IsActive ? emblem.height : 0

    EventEmblem {
        id: emblem

        hasRewards: root.viewState.HasRewards
        seconds: root.viewState.RemainingSeconds
        visible: root.viewState.IsActive
        onTapped: root.viewModel.RequestPopup()
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The menu's chest with its countdown. It is invisible while no offer is on show.
View {
    id: root

    readonly property string _motion: viewState.Motion
    readonly property bool _isOpen: _motion !== "Idle" && !(_motion === "Opening" && shake.progress < 0.7)

    implicitWidth: 220
    implicitHeight: 216
    visible: viewState.IsButtonVisible
    on_MotionChanged: {
        if (_motion === "Opening")
            shake.restart();
    }

    TapArea {
        objectName: "specialOfferButton"
        anchors.fill: parent
        scale: pressed ? 0.95 : 1
        onTapped: root.viewModel.RequestOpen()

        Rays {
            anchors.centerIn: chest
            size: 1.6 * chest.size
            visible: root._isOpen && root._motion !== "Still"
        }

        HoppingPicture {
            id: chest

            anchors.horizontalCenter: parent.horizontalCenter
            hops: root._motion === "Idle" || root._motion === "IdleOpen"
            name: root._isOpen ? root.viewState.OpenChest : root.viewState.ClosedChest
            rotation: shake.offset
            size: Math.min(root.width, root.height - timer.height * 0.8)
        }

        Tag {
            id: timer

            objectName: "specialOfferTimeLeft"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.orange
            size: Theme.fontCaption - 2
            text: root.viewState.TimeLeft
        }
    }

    Punch {
        id: shake

        duration: 700
        strength: 18
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A button at the screen's edge that opens the developers' console over the board.
View {
    id: root

    property bool isOpen: false

    Well {
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.topMargin: toggle.y + toggle.height + Theme.gapSmall
        clip: true
        visible: root.isOpen

        InputBlocker {
        }

        BodyText {
            objectName: "consoleText"
            anchors.left: copy.left
            anchors.right: copy.right
            anchors.bottom: copy.top
            size: Theme.fontSmallest
            text: root.isOpen ? root.viewState.ConsoleText : ""
        }

        GameButton {
            id: copy

            objectName: "copyLenButton"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            color: Theme.teal
            icon: "copy"
            onClicked: root.viewModel.Inject()
        }
    }

    IconButton {
        id: toggle

        objectName: "consoleButton"
        x: parent.width * 0.6
        y: Theme.titleBarHeight + Theme.gapLarge
        color: Theme.slate
        icon: root.isOpen ? "close" : "computer"
        onClicked: root.isOpen = !root.isOpen
    }
}

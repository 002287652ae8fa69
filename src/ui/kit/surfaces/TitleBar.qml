import QtQuick
import Chess.Ui.Framework

// The top of a screen: back button, title, and its children in a row on the right.
Item {
    id: root

    default property alias actions: actionRow.data
    property alias title: titleText.text
    property alias backVisible: backButton.visible

    signal back

    implicitHeight: Theme.titleBarHeight

    IconButton {
        id: backButton

        objectName: "backButton"
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        icon: "back"
        onClicked: root.back()
    }
    DisplayText {
        id: titleText

        objectName: "titleText"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.lip / 2
        width: parent.width - 2 * (Math.max(backButton.width, actionRow.width) + 2 * Theme.gap)
    }
    Row {
        id: actionRow

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapSmall
    }
}

import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

// A picture, a message and perhaps a button, where content is missing.
ColumnLayout {
    id: root

    property string icon
    property bool muted: false
    property alias title: titleText.text
    property alias text: message.text
    property alias buttonText: button.text
    property alias buttonName: button.objectName

    signal clicked

    spacing: Theme.gap

    Icon {
        objectName: "noticeIcon"
        Layout.alignment: Qt.AlignHCenter
        name: root.icon
        size: Theme.iconLarge
        visible: root.icon !== ""
    }
    HeadingText {
        id: titleText

        Layout.fillWidth: true
        centered: true
        visible: text !== ""
    }
    BodyText {
        id: message

        objectName: "noticeText"
        Layout.fillWidth: true
        centered: true
        muted: root.muted
        visible: text !== ""
    }
    GameButton {
        id: button

        objectName: "noticeButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: root.width
        visible: text !== ""
        onClicked: root.clicked()
    }
}

import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

// A question or a notice with one or two answers, in the middle of its popup or dialog.
PopupCard {
    id: root

    property alias acceptText: acceptButton.text
    property alias declineText: declineButton.text
    property alias description: descriptionLabel.text
    property alias goldPrice: acceptButton.goldPrice
    property alias energyPrice: acceptButton.energyPrice
    property string icon

    signal accepted
    signal declined

    anchors.centerIn: parent

    Icon {
        Layout.alignment: Qt.AlignHCenter
        name: root.icon
        size: Theme.iconLarge
        visible: root.icon !== ""
    }
    BodyText {
        id: descriptionLabel

        Layout.bottomMargin: Theme.gapSmall
        Layout.fillWidth: true
        Layout.maximumHeight: 900
        Layout.topMargin: Theme.gapSmall
        centered: true
        objectName: "descriptionText"
    }
    GameButton {
        id: acceptButton

        Layout.fillWidth: true
        objectName: "acceptButton"

        onClicked: root.accepted()
    }
    GameButton {
        id: declineButton

        Layout.fillWidth: true
        color: Theme.teal
        objectName: "declineButton"
        visible: text !== ""

        onClicked: root.declined()
    }
}

import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

// A screen's own dialog that offers another try for one energy.
DialogView {
    id: root

    property alias cancelButtonText: cancelButton.text
    property alias descriptionText: description.text
    property alias okButtonText: okButton.text
    property alias titleText: card.title

    signal cancelClicked
    signal okClicked

    PopupCard {
        id: card

        anchors.centerIn: parent

        onCloseClicked: root.cancelClicked()

        BodyText {
            id: description

            Layout.fillWidth: true
            centered: true
        }
        GameButton {
            id: okButton

            Layout.fillWidth: true
            energyPrice: 1
            objectName: "okButton"

            onClicked: root.okClicked()
        }
        GameButton {
            id: cancelButton

            Layout.fillWidth: true
            color: Theme.teal
            objectName: "cancelButton"
            visible: text !== ""

            onClicked: root.cancelClicked()
        }
    }
}

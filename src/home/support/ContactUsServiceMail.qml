import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    implicitHeight: card.height
    visible: viewState.IsAvailable

    Card {
        id: card

        width: parent.width
        padding: Theme.gapLarge
        spacing: Theme.gap

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "mail"
            size: Theme.iconLarge
        }
        BodyText {
            Layout.fillWidth: true
            centered: true
            text: Texts.get("contact_game_support")
        }
        GameButton {
            objectName: "serviceMailButton"
            Layout.fillWidth: true
            enabled: root.viewState.ServiceMailButtonEnabled
            text: Texts.get("contact")
            onClicked: root.viewModel.SendServiceMail()
        }
    }
}

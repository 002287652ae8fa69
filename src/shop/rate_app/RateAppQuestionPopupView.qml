import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    closeVisible: false
    onDismissed: viewModel.Deny()

    Row {
        Layout.alignment: Qt.AlignHCenter

        Repeater {
            model: 5

            Icon {
                required property int index

                y: 14 * (index - 2) ** 2
                name: "star"
                rotation: 12 * (index - 2)
                scale: 1.2 - 0.15 * Math.abs(index - 2)
                size: 150
            }
        }
    }

    HeadingText {
        Layout.bottomMargin: Theme.gap
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapLarge
        centered: true
        text: root.viewState.DoYouLikeChessText
    }

    GameButton {
        objectName: "confirmButton"
        Layout.fillWidth: true
        text: Texts.get("rate_app_yes")
        onClicked: root.viewModel.Confirm()
    }

    GameButton {
        objectName: "denyButton"
        Layout.fillWidth: true
        color: Theme.teal
        text: Texts.get("rate_app_no")
        onClicked: root.viewModel.Deny()
    }
}

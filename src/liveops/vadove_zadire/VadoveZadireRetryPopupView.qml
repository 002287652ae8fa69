import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    ribbonColor: Theme.blue
    title: Texts.get("vadove_zadire")
    onDismissed: viewModel.RequestClose()

    Picture {
        Layout.fillWidth: true
        Layout.preferredHeight: 400
        source: "events/islands_overboard"
    }
    BodyText {
        Layout.fillWidth: true
        centered: true
        text: Texts.get("vadove_zadire_retry_desc")
    }
    GameButton {
        objectName: "playAgainButton"
        Layout.fillWidth: true
        goldPrice: root.viewState.PlayAgainCost
        text: Texts.get("play_again")
        onClicked: root.viewModel.RequestPlayAgain()
    }
}

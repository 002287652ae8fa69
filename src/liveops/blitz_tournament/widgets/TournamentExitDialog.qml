import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

DialogFrame {
    id: root

    title: Texts.get("blitz_tournament_title")
    onDismissed: viewModel.RequestDismiss()

    Notice {
        buttonName: "keepPlayingButton"
        buttonText: Texts.get("keep_playing")
        icon: "rooms/blitz_tournament_logo"
        text: Texts.get("quit_lose_progress")
        onClicked: root.viewModel.RequestDismiss()
    }
    LinkButton {
        objectName: "quitButton"
        Layout.alignment: Qt.AlignHCenter
        text: Texts.get("quit")
        onClicked: root.viewModel.RequestAnswer()
    }
}

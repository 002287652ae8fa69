import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

PopupFrame {
    id: root

    title: viewState.TitleText
    onDismissed: viewModel.RequestClose()

    Notice {
        icon: "rooms/blitz_tournament_logo"
        text: root.viewState.DescriptionText
    }
    GameButton {
        objectName: "keepPlayingButton"
        Layout.fillWidth: true
        text: root.viewState.KeepPlayingText
        onClicked: root.viewModel.RequestClose()
    }
    GameButton {
        objectName: "quitButton"
        Layout.fillWidth: true
        color: Theme.red
        text: root.viewState.QuitText
        onClicked: root.viewModel.RequestQuit()
    }
}

import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

PopupFrame {
    id: root

    title: viewState.TitleText
    onDismissed: viewModel.RequestClose()

    Notice {
        icon: "hourglass"
        text: root.viewState.DescriptionText
    }
    GameButton {
        objectName: "okButton"
        Layout.fillWidth: true
        text: root.viewState.OkButtonText
        onClicked: root.viewModel.RequestClose()
    }
}

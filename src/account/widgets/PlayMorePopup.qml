import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// Shows a `PlayMoreViewState`.
PopupFrame {
    id: root

    property alias icon: notice.icon

    signal playClicked

    title: viewState.TitleText
    onDismissed: viewModel.RequestClose()

    Notice {
        id: notice

        text: root.viewState.DescriptionText
    }
    ProgressBarView {
        objectName: "progressBar"
        Layout.fillWidth: true
        fillColor: Theme.amber
        text: root.viewState.ProgressText
        value: root.viewState.ProgressValue
    }
    GameButton {
        objectName: "playMoreButton"
        Layout.fillWidth: true
        text: root.viewState.PlayText
        onClicked: root.playClicked()
    }
}

import QtQuick
import Chess.Ui.Framework

DialogView {
    id: root

    QuestionCard {
        acceptText: Texts.get(root.viewState.DownloadButtonKey)
        closeVisible: false
        declineText: Texts.get(root.viewState.LaterButtonKey)
        description: Texts.get(root.viewState.DescriptionKey)
        icon: "gift"
        title: Texts.get(root.viewState.TitleKey)

        onAccepted: root.viewModel.OnDownloadClicked()
        onDeclined: root.viewModel.OnLaterClicked()
    }
    InputBlocker {
        visible: !root.viewState.ButtonsInteractable
    }
}

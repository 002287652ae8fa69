import QtQuick
import Chess.Ui.Framework

DialogView {
    id: root

    onBackgroundTapped: viewModel.Dismiss()

    QuestionCard {
        acceptText: Texts.get("ok")
        description: root.viewState.Description
        icon: "warning"
        title: Texts.get("error_key")

        onAccepted: root.viewModel.Dismiss()
        onCloseClicked: root.viewModel.Dismiss()
    }
}

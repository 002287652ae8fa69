import QtQuick
import Chess.Ui.Framework

PopupView {
    id: root

    // The back key leaves the question open; being modal, the popup also keeps it from the screen behind.
    onBackgroundTapped: viewModel.RequestClose()

    QuestionCard {
        acceptText: root.viewState.AcceptButtonText
        closeVisible: root.viewState.CloseButtonActive
        declineText: root.viewState.DeclineButtonActive ? root.viewState.DeclineButtonText : ""
        description: root.viewState.DescriptionText
        energyPrice: root.viewState.IsFeeInEnergy ? root.viewState.Fee : 0
        goldPrice: root.viewState.IsFeeInEnergy ? 0 : root.viewState.Fee
        title: root.viewState.TitleHeaderActive ? root.viewState.TitleText : ""

        onAccepted: root.viewModel.Accept()
        onCloseClicked: root.viewModel.RequestClose()
        onDeclined: root.viewModel.Decline()
    }
}

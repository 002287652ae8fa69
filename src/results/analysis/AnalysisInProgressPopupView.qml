import QtQuick
import Chess.Ui.Framework

PopupView {
    id: root

    onShowCompleted: viewModel.RequestPopupShown()

    AnalysisProgressCard {
        anchors.centerIn: parent
        progress: root.viewState.AnalysisLoadProgress
        stepText: root.viewState.CurrentStepText
        onStopClicked: root.viewModel.RequestAnalysisInterrupted()
    }
}

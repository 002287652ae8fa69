import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    onPhysicalBackButtonClick: viewModel.RequestQuit()

    Picture {
        anchors.fill: parent
        fillMode: Picture.Crop
        source: "brand/splash"
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        source: "brand/logo"
        y: parent.height * 0.1
    }
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 110
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapSmall
        width: 760

        ProgressBarView {
            animated: false
            fillColor: Theme.amber
            objectName: "loadingSlider"
            to: root.viewState.MaxLoadingSteps
            value: root.viewState.LoadingSliderValue
            width: parent.width
        }
        DisplayText {
            objectName: "loadingText"
            size: Theme.fontBody
            text: root.viewState.LoadingText
            width: parent.width
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    modal: true
    stageLayer: "alerts"
    visible: viewState.IsVisible

    onBackPressed: viewModel.Dismiss()

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        InputBlocker {
        }
    }
    PopupCard {
        anchors.centerIn: parent
        closeVisible: false
        title: root.viewState.Title

        BodyText {
            Layout.fillWidth: true
            Layout.maximumHeight: 1100
            centered: true
            objectName: "alertMessage"
            text: root.viewState.Message
        }
        GameButton {
            Layout.fillWidth: true
            objectName: "alertOkButton"
            text: Texts.get("ok")

            onClicked: root.viewModel.Dismiss()
        }
    }
}

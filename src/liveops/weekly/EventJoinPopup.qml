import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    property alias picture: banner.source

    title: viewState.TitleText
    onDismissed: close()

    Picture {
        id: banner

        Layout.fillWidth: true
        Layout.preferredHeight: 400
    }
    BodyText {
        objectName: "descriptionText"
        Layout.fillWidth: true
        centered: true
        text: root.viewState.DescriptionText
    }
    TimerText {
        objectName: "timeLeft"
        Layout.alignment: Qt.AlignHCenter
        seconds: root.viewState.RemainingSeconds
        twoFields: false
    }
    GameButton {
        objectName: "joinButton"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.mainButtonHeight
        text: Texts.get("action_join")
        onClicked: root.viewModel.RequestJoin()
    }
}

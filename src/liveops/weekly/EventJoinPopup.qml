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
    CaptionedTimer {
        Layout.alignment: Qt.AlignHCenter
        caption: Texts.get("ends_in")
        seconds: root.viewState.RemainingSeconds
    }
    GameButton {
        objectName: "joinButton"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.mainButtonHeight
        text: Texts.get("action_join")
        onClicked: root.viewModel.RequestJoin()
    }
}

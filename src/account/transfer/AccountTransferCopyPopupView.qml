import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    title: Texts.get("account_transfer_popup_title")
    onDismissed: viewModel.RequestClosePopup()

    BodyText {
        Layout.fillWidth: true
        centered: true
        text: Texts.get("account_transfer_copy_code_popup_desc")
    }
    Well {
        Layout.fillWidth: true
        implicitHeight: Theme.rowHeight

        LineText {
            objectName: "transferCode"
            anchors.fill: parent
            anchors.margins: Theme.gap
            centered: true
            font.letterSpacing: 4
            size: Theme.fontHeading
            text: root.viewState.CodeText
        }
    }
    GameButton {
        objectName: "copyButton"
        Layout.fillWidth: true
        enabled: root.viewState.CodeText !== ""
        icon: "copy"
        text: Texts.get("account_transfer_copy_button")
        onClicked: root.viewModel.RequestCopyCode()
    }
}

import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    title: Texts.get("account_transfer_popup_title")
    closeVisible: false
    onDismissed: viewModel.RequestClosePopup()

    BodyText {
        Layout.fillWidth: true
        centered: true
        text: Texts.get("account_transfer_paste_code_popup_desc")
    }
    TextBox {
        id: code

        objectName: "codeInput"
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        placeholder: Texts.get("account_transfer_code_placeholder")
        onEdited: text => root.viewModel.RequestHandleCodeChange(text)
    }
    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "cancelButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            color: Theme.teal
            text: Texts.get("cancel")
            onClicked: root.viewModel.RequestClosePopup()
        }
        GameButton {
            objectName: "acceptButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            enabled: root.viewState.IsAcceptButtonInteractable
            text: Texts.get("confirm")
            onClicked: root.viewModel.RequestAccountTransfer(code.text)
        }
    }
}

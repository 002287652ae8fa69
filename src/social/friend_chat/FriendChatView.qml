import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    function handleClearInput() {
        pane.clearInput();
    }

    modal: true

    InputBlocker {
    }

    ScreenFrame {
        padding: Theme.gap
        title: root.viewState.FriendName
        onBack: root.viewModel.RequestHideChat()

        actions: Icon {
            objectName: "friendStatus"
            name: Pictures.onlineStatus(root.viewState.Status)
            size: Theme.icon
        }

        ChatPane {
            id: pane

            anchors.fill: parent
            emptyText: Texts.get("friend_chat_empty")
            errorText: root.viewState.HasFailed ? Texts.get("something_went_wrong_error") : ""
            loading: root.viewState.IsLoading
            placeholder: Texts.get("friend_chat_placeholder")
            rows: root.viewState.Messages
            onSent: text => root.viewModel.HandleMessageSent(text)
        }
    }
}

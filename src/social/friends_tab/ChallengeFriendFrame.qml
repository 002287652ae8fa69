import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A friend, or somebody whom the player has asked to be one.
BaseFriendFrame {
    id: root

    showsStatus: !item.IsPending

    Chip {
        objectName: "pendingMarker"
        icon: "hourglass"
        size: Theme.fontCaption + 4
        text: Texts.get("pending_friend_request_label")
        visible: root.item.IsPending
    }

    IconButton {
        objectName: "chatButton"
        caption: Texts.get("chat_label")
        captionWidth: 170
        icon: "chat"
        visible: !root.item.IsPending
        onClicked: root.tab.RequestChat(root.item.Fruid)

        PulsingMark {
            objectName: "newMessageMarker"
            marked: root.item.HasNewMessage
            strength: 0.7
        }
    }

    IconButton {
        objectName: "challengeFriendButton"
        caption: Texts.get("challenge_friend_button_label")
        captionWidth: 170
        color: Theme.green
        enabled: root.item.CanBeChallenged
        icon: "swords"
        visible: !root.item.IsPending
        onClicked: root.tab.RequestFriendChallenged(root.item.Fruid)
    }
}

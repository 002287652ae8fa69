import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Somebody who asks to be the player's friend.
BaseFriendFrame {
    id: root

    IconButton {
        objectName: "declineButton"
        caption: Texts.get("game_summary_draw_proposal_reject")
        captionWidth: 170
        icon: "close"
        onClicked: root.tab.HandleFriendRequestResolved(false, root.item.Fruid)
    }

    IconButton {
        objectName: "acceptButton"
        caption: Texts.get("game_summary_draw_proposal_accept")
        captionWidth: 170
        color: Theme.green
        icon: "check"
        onClicked: root.tab.HandleFriendRequestResolved(true, root.item.Fruid)
    }
}

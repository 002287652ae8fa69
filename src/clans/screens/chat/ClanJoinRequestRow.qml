import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// Somebody who asks to join a closed clan. The server decides on requests by itself, so no message leads here.
Card {
    id: root

    // A `ChatRow`.
    required property var row

    signal avatarPressed(string fruid)
    signal joinRequestResolved(bool isAccepted)

    objectName: "joinRequest"

    RowLayout {
        spacing: Theme.gap

        PlayerAvatarView {
            objectName: "applicantAvatar"
            size: 120
            tappable: true
            viewState: root.row.Avatar
            onClicked: root.avatarPressed(root.row.Fruid)
        }
        LineText {
            Layout.fillWidth: true
            text: root.row.Nickname
        }
        CaptionText {
            text: Texts.get("clan_user_join")
        }
    }
    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "declineRequestButton"
            Layout.fillWidth: true
            color: Theme.teal
            text: Texts.get("rts_online_draw_proposition_confirmation_negative_button")
            onClicked: root.joinRequestResolved(false)
        }
        GameButton {
            objectName: "acceptRequestButton"
            Layout.fillWidth: true
            text: Texts.get("game_summary_draw_proposal_accept")
            onClicked: root.joinRequestResolved(true)
        }
    }
}

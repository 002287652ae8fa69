import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

Card {
    id: root

    // A `ClanMemberItem`.
    required property var item

    signal avatarPressed
    signal removePressed

    objectName: "member_" + item.Number
    color: item.IsUser ? Theme.highlight : Theme.ivory
    padding: Theme.gapSmall

    RowLayout {
        spacing: Theme.gapSmall

        LineText {
            Layout.preferredWidth: 72
            centered: true
            muted: true
            text: root.item.Number
        }
        PlayerAvatarView {
            objectName: "memberAvatar"
            size: Theme.touchSize
            tappable: true
            viewState: root.item.Avatar
            onClicked: root.avatarPressed()
        }
        ColumnLayout {
            Layout.leftMargin: Theme.gapTiny
            spacing: 0

            LineText {
                Layout.fillWidth: true
                size: Theme.fontBody + 4
                text: root.item.Name
            }
            IconText {
                icon: "crown"
                size: Theme.fontCaption
                text: Texts.get("clan_role_superadmin")
                visible: root.item.IsSuperAdmin
            }
        }
        IconText {
            Layout.rightMargin: Theme.gapSmall
            icon: "xp"
            text: root.item.Xp
        }
        IconButton {
            objectName: "removeMemberButton"
            color: Theme.red
            icon: "remove_friend"
            visible: root.item.IsRemoveMemberButtonVisible
            onClicked: root.removePressed()
        }
    }
}

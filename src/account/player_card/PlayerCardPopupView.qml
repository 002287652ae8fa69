import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    title: Texts.get("player_card_title")
    onDismissed: viewModel.RequestClose()

    PlayerAvatarView {
        objectName: "cardAvatar"
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.gap
        size: 280
        viewState: root.viewState.Avatar
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: statistics.implicitHeight

        ColumnLayout {
            id: statistics

            width: parent.width
            opacity: root.viewState.IsLoadingStatistics || root.viewState.ErrorText !== "" ? 0 : 1
            spacing: Theme.gapSmall

            LineText {
                objectName: "cardName"
                Layout.fillWidth: true
                centered: true
                size: Theme.fontTitle
                text: root.viewState.Name
            }
            Chip {
                objectName: "cardXp"
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.gapSmall
                icon: "xp"
                size: Theme.fontBody
                text: root.viewState.XPRating
            }
            AchievementTiles {
                achievements: root.viewState.Achievements
            }
        }
        LoadingIndicator {
            anchors.centerIn: parent
            visible: root.viewState.IsLoadingStatistics
        }
        Notice {
            objectName: "cardError"
            anchors.centerIn: parent
            width: parent.width
            icon: "warning"
            text: root.viewState.ErrorText
            visible: text !== ""
        }
    }
    GameButton {
        objectName: "addFriendButton"
        Layout.fillWidth: true
        icon: "add_friend"
        text: Texts.get("add_friend_label")
        visible: root.viewState.IsAddFriendButtonActive
        onClicked: root.viewModel.RequestAddFriend()
    }
    GameButton {
        objectName: "removeFriendButton"
        Layout.fillWidth: true
        color: Theme.red
        icon: "remove_friend"
        text: Texts.get("remove_friend_label")
        visible: root.viewState.IsRemoveFriendButtonActive
        onClicked: root.viewModel.RequestRemoveFriend()
    }
    GameButton {
        objectName: "kickMemberButton"
        Layout.fillWidth: true
        color: Theme.red
        text: Texts.get("clan_kick_member")
        visible: root.viewState.KickMemberButtonActive
        onClicked: root.viewModel.RequestKickClanMember()
    }
}

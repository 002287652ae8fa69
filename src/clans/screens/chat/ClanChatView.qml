import QtQuick
import QtQuick.Layouts
import Chess.Clans
import Chess.Social
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    function handleClearInput() {
        pane.clearInput();
    }

    Card {
        id: details

        objectName: "clanDetails"
        width: parent.width
        padding: Theme.gapSmall

        RowLayout {
            ClanSummary {
                clan: root.viewState.Details
                logoSize: 140
                nameSize: Theme.fontHeading
                showsCapacity: false
            }
            GameButton {
                objectName: "clanInfoButton"
                Layout.preferredWidth: 300
                color: Theme.teal
                size: Theme.fontBody + 4
                text: Texts.get("clan_info")
                onClicked: root.viewModel.RequestClanInfo()
            }
        }
    }
    ChatPane {
        id: pane

        objectName: "clanChat"
        anchors.fill: parent
        anchors.topMargin: details.height + Theme.gap
        alwaysFollows: true
        avatarsTappable: true
        emptyText: root.viewState.IsLoading ? "" : Texts.get("clan_chat_empty")
        errorText: root.viewState.HasFailed ? Texts.get("clan_chat_unavailable") : ""
        placeholder: Texts.get("clan_message")
        rows: root.viewState.MessageItems
        onAvatarTapped: fruid => root.viewModel.RequestPlayerCard(fruid)
        onSent: text => root.viewModel.HandleChatMessageSent(text)

        customRow: ClanJoinRequestRow {
            row: parent.item
            onAvatarPressed: fruid => root.viewModel.RequestPlayerCard(fruid)
        }
    }
}

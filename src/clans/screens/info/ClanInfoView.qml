import QtQuick
import QtQuick.Layouts
import Chess.Clans
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    modal: true

    InputBlocker {
    }
    ScreenFrame {
        padding: Theme.gap
        title: Texts.get("clan_info")
        onBack: root.viewModel.RequestHideClanInfo()

        Card {
            id: details

            objectName: "infoDetails"
            width: parent.width
            spacing: Theme.gap

            ClanSummary {
                clan: root.viewState.Details
                logoSize: Theme.iconLarge
                nameSize: Theme.fontTitle
            }
            GameButton {
                objectName: "clanActionButton"
                Layout.fillWidth: true
                color: root.viewState.IsMember ? Theme.orange : Theme.green
                enabled: root.viewState.IsButtonInteractable
                text: root.viewState.IsMember ? Texts.get("clan_leave") : Texts.get("action_join")
                visible: root.viewState.IsButtonEnabled
                onClicked: root.viewModel.RequestClanAction()
            }
        }
        ItemList {
            id: list

            objectName: "clanMembers"
            anchors.fill: parent
            anchors.topMargin: details.height + Theme.gap
            items: root.viewState.ClanMembers
            key: "Fruid"

            delegate: ClanMemberRow {
                width: list.width
                onAvatarPressed: root.viewModel.RequestPlayerCard(item.Fruid)
                onRemovePressed: root.viewModel.RequestShowRemoveClanMemberPopup(item.Fruid)
            }
        }
    }
}

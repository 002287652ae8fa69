import QtQuick
import Chess.Clans
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property bool showsChat: viewState.CurrentTab === "Chat"

    function handleUpdateRanking() {
        ranking.viewModel.RequestRankingUpdated();
    }

    ClanTabs {
        currentIndex: root.showsChat ? 0 : 1
        tabs: [{
                "name": "clanChatTab",
                "icon": "chat",
                "text": Texts.get("chat_label")
            }, {
                "name": "clanRankingTab",
                "icon": "ranking",
                "text": root.viewState.ClanRankingButtonText
            }]
        onSelected: index => index === 0 ? root.viewModel.RequestClanChat() : root.viewModel.RequestClanRanking()

        ClanChatView {
            anchors.fill: parent
            visible: root.showsChat
        }
        ClanRankingView {
            id: ranking

            anchors.fill: parent
            visible: !root.showsChat
        }
    }
}

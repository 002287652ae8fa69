import QtQuick
import Chess.Clans
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property bool showsList: viewState.CurrentTab === "List"

    ClanTabs {
        currentIndex: root.showsList ? 0 : 1
        tabs: [{
                "name": "joinClanTab",
                "icon": "search",
                "text": Texts.get("action_join")
            }, {
                "name": "createClanTab",
                "icon": "plus",
                "text": Texts.get("clan_create")
            }]
        onSelected: index => root.viewModel.RequestChangeTab(index === 0 ? "List" : "Create")

        ClanJoinView {
            anchors.fill: parent
            visible: root.showsList
        }
        ClanCreateView {
            anchors.fill: parent
            visible: !root.showsList
        }
    }
}

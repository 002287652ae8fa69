import QtQuick
import QtQuick.Layouts
import Chess.Clans
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    ClanTabs {
        currentIndex: root.viewState.IsGlobalSelected ? 0 : 1
        tabs: [{
                "name": "worldRankingTab",
                "icon": "language",
                "text": Texts.get("world")
            }, {
                "name": "countryRankingTab",
                "icon": root.viewState.UserClan.Clan.Flag,
                "text": Texts.get("country")
            }]
        onSelected: index => index === 0 ? root.viewModel.RequestGlobalRanking() : root.viewModel.RequestCountryRanking()

        PinnedRowList {
            id: list

            objectName: "clanRanking"
            anchors.fill: parent
            // The rows are emptied for each load, under the loading panel, and a failure to reach the server has
            // its own panel: the only note is that there is no ranking.
            emptyIcon: ""
            errorIcon: "ranking"
            errorText: root.viewState.IsRankingNotAvailableEnabled ? Texts.get("ranking_not_available") : ""
            items: root.viewState.RankingItems
            key: "ClanId"
            ownIndex: root.viewState.UserClanIndex
            ownItem: root.viewState.IsUserClanStickyItemEnabled ? root.viewState.UserClan : null
            rowHeight: 164
            topTolerance: 12

            delegate: CardButton {
                id: row

                required property var item

                objectName: "rank_" + item.RankingPlace
                width: list.width
                height: list.rowHeight
                highlighted: item.IsPlayerClan
                onTapped: root.viewModel.RequestClanDetails(item.ClanId)

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gapSmall
                    anchors.rightMargin: Theme.gap
                    spacing: Theme.gapSmall

                    RankingPlace {
                        position: row.item.RankingPlace
                    }
                    ClanSummary {
                        clan: row.item.Clan
                        showsXp: false
                    }
                    IconText {
                        icon: "xp"
                        text: row.item.ClanXp
                    }
                }
            }
        }
    }
}

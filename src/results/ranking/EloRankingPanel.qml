import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

DialogFrame {
    id: root

    readonly property var rankingTypes: ["GLOBAL", "COUNTRY"]

    function handleResetScroll() {
        list.scrollToRow(0);
    }

    cardWidth: 980
    padding: Theme.gap
    title: Texts.get("elo_ranking")
    onDismissed: viewModel.RequestClose()

    TabButtonsGroup {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
        currentIndex: root.rankingTypes.indexOf(root.viewState.CurrentRankingTabID)
        tabs: [{
                "name": "worldTab",
                "text": Texts.get("world"),
                "icon": "language"
            }, {
                "name": "countryTab",
                "text": Texts.get("country"),
                "icon": root.viewState.CountryFlag
            }]
        onSelected: index => root.viewModel.RequestTab(root.rankingTypes[index])
    }
    PinnedRowList {
        id: list

        objectName: "rankingList"
        Layout.fillWidth: true
        Layout.preferredHeight: 1090
        emptyIcon: "ranking"
        emptyText: Texts.get("ranking_not_available")
        items: root.viewState.Rows
        ownIndex: root.viewState.OwnIndex
        ownItem: root.viewState.StickyEntry
        rowHeight: 140

        delegate: EloRankingPanelEntry {
            width: list.width
            height: list.rowHeight
            onAvatarClicked: root.viewModel.RequestPlayer(item.Index)
        }
    }
    GameButton {
        objectName: "okButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 460
        text: Texts.get("ok")
        onClicked: root.viewModel.RequestClose()
    }
}

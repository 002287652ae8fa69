import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    readonly property var tabNames: ["CurrentTournament", "Championship"]
    readonly property string shows: viewState.Shows

    function handleMoveToRankingItem(effect) {
        list.moveToRow(effect.Row);
    }

    cardWidth: 980
    padding: Theme.gap
    title: Texts.get("arena_ranking")
    onDismissed: viewModel.RequestDismiss()

    TabButtonsGroup {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
        currentIndex: root.tabNames.indexOf(root.viewState.Tab)
        enabled: root.shows !== "Loading" && !root.viewState.IsLoadingMoreContainerVisible
        tabs: [{
                "name": "currentTournamentTab",
                "text": Texts.get("ongoing_tournament")
            }, {
                "name": "championshipTab",
                "text": root.viewState.ChampionshipTabText
            }]
        onSelected: index => root.viewModel.RequestTab(root.tabNames[index])
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 7 * list.rowPitch - list.spacing

        ArenaRankingList {
            id: list

            objectName: "rankingList"
            anchors.fill: parent
            ownIndex: root.viewState.UserRankingItemIndex
            ownItem: root.viewState.UserRankingStickyItem
            rows: root.viewState.RankingItemList
            visible: root.shows === "Rows"
            onSettled: {
                // Rounded, since the arrows tell a row that is just at the top from one that is past it.
                root.viewModel.RequestUpdateCurrentRankingItemNumberAtTop(Math.round(100 * rowNumberAtTop) / 100);
                root.viewModel.RequestUpdatePaginationArrowsInteractivity(isAtTop, isAtBottom);
            }
        }
        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gapLarge
            visible: !list.visible

            LoadingIndicator {
                Layout.alignment: Qt.AlignHCenter
                visible: root.shows === "Loading"
            }
            Notice {
                objectName: "infoArea"
                icon: root.shows === "Failed" ? "arena/broken_shield" : root.shows === "Empty" ? "ranking" : ""
                muted: true
                text: Texts.get(root.shows === "Failed" ? "something_went_wrong_error" : root.shows === "Empty" ? "ranking_not_available" : "loading_ranking")
            }
        }
        LoadingIndicator {
            objectName: "loadingMore"
            anchors.centerIn: parent
            visible: root.viewState.IsLoadingMoreContainerVisible
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.gapLarge

        IconButton {
            objectName: "moveBackButton"
            enabled: root.viewState.IsMoveBackButtonInteractable
            icon: "arrow_left"
            visible: list.visible
            onClicked: root.viewModel.RequestMoveBack()
        }
        GameButton {
            objectName: "okButton"
            Layout.preferredWidth: 460
            text: Texts.get(root.shows === "Failed" ? "action_retry" : "ok")
            onClicked: root.viewModel.RequestClickButton()
        }
        IconButton {
            objectName: "moveForwardButton"
            enabled: root.viewState.IsMoveForwardButtonInteractable
            icon: "arrow_right"
            visible: list.visible
            onClicked: root.viewModel.RequestMoveForward()
        }
    }
}

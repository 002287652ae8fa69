import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    onBackPressed: viewModel.RequestBack()

    ScreenFrame {
        anchors.fill: parent
        onBack: root.viewModel.RequestBack()
    }
    Loader {
        id: banner

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 1200) - 2 * Theme.gap
        source: root.viewState.EventsBanner
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: (Theme.titleBarHeight - banner.height) / 2
        width: parent.width
        spacing: Theme.gap
        visible: !root.viewState.ErrorLayoutEnabled && root.viewState.Rooms.length > 0

        DisplayText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.get("quick_match_choose_room")
        }
        OnlineRoomsViewPager {
            objectName: "roomsPager"
            width: parent.width
            items: root.viewState.Rooms
            startingScreen: root.viewState.StartingPage
            onPageChanged: index => root.viewModel.OnPageChanged(index)
            onPlayRoom: roomId => root.viewModel.OpenRoom(roomId)
        }
        GameButton {
            objectName: "eloRankingButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            color: Theme.teal
            icon: "ranking"
            text: Texts.get("elo_ranking")
            onClicked: root.viewModel.RequestShowEloRanking()
        }
    }
    Notice {
        objectName: "errorLayout"
        anchors.centerIn: parent
        width: Theme.popupWidth
        buttonName: "retryButton"
        buttonText: Texts.get("try_again")
        icon: "no_connection"
        text: Texts.get("no_internet_desc")
        title: Texts.get("quick_match_rooms_unavailable")
        visible: root.viewState.ErrorLayoutEnabled && !root.viewState.IsLoading
        onClicked: root.viewModel.RequestReInitialize()
    }
    Loader {
        anchors.fill: parent
        source: root.viewState.EventsOverlay
    }
    InputBlocker {
        anchors.fill: parent
        anchors.topMargin: Theme.titleBarHeight
        visible: root.viewState.IsLoading

        LoadingIndicator {
            anchors.centerIn: parent
        }
    }
}

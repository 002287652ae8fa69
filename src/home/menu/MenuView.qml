import QtQuick
import Chess.Learning
import Chess.Shop
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    function has(road) {
        return viewState.Roads.includes(road);
    }

    function handleUpdateSpecialOfferButton() {
        specialOffer.item?.viewModel.RequestUpdateSpecialOfferButton();
    }

    observeChangesManually: true

    // The logo over the hero picture, in whatever room the buttons leave.
    Item {
        id: showcase

        anchors.top: parent.top
        anchors.topMargin: Theme.titleBarHeight
        anchors.bottom: modes.top
        anchors.bottomMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 1300)

        Picture {
            anchors.centerIn: hero
            width: 1.5 * hero.width
            height: width
            opacity: 0.22
            source: "brand/rays"
        }
        Picture {
            id: hero

            anchors.horizontalCenter: parent.horizontalCenter
            y: logo.y + logo.height
            width: height / 0.72
            height: Math.min(parent.height - logo.height, 0.68 * parent.width)
            source: "brand/hero"
        }
        Picture {
            id: logo

            anchors.horizontalCenter: parent.horizontalCenter
            y: (parent.height - height - hero.height) / 2
            width: 620
            height: 250
            source: "brand/logo"
        }
    }
    PlayerAvatarView {
        id: avatar

        objectName: "profileButton"
        x: Theme.gap
        y: Theme.gap
        size: 140
        tappable: true
        viewState: root.viewState.PlayerAvatarViewState
        onClicked: root.viewModel.RequestOpenProfile()
    }
    IconButton {
        objectName: "settingsButton"
        anchors.left: avatar.right
        anchors.leftMargin: Theme.margin
        y: Theme.gap
        icon: "settings"
        onClicked: root.viewModel.RequestSettingsOpened()
    }
    LiveOpsButtonListView {
        anchors.top: showcase.top
        anchors.topMargin: Theme.gapLarge
        anchors.bottom: showcase.bottom
        x: Theme.gapSmall
    }
    // The offers.
    Column {
        anchors.top: showcase.top
        anchors.topMargin: Theme.gapLarge
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapSmall
        width: 220
        spacing: Theme.gap

        Loader {
            id: specialOffer

            active: root.viewState.IsSpecialOfferButtonRootEnabled
            visible: item?.viewState.IsButtonVisible ?? false

            sourceComponent: SpecialOfferButtonView {
            }
        }
        RVListButton {
            objectName: "rewardsListButton"
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.violet
            icon: "gift"
            size: 150
            visible: root.viewState.IsRewardsListButtonEnabled
            onClicked: root.viewModel.RequestShowRewardsList()
        }
    }
    Column {
        id: modes

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 64
        anchors.horizontalCenter: parent.horizontalCenter
        width: 900
        spacing: 36

        ModeButton {
            objectName: "onlineButton"
            width: parent.width
            color: Theme.green
            enabled: root.has("Online") && !root.viewState.IsTechnicalBreak
            notice: root.viewState.IsTechnicalBreak ? Texts.get("online_technical_break") : ""
            picture: "brand/mode_online"
            text: Texts.get("online_game")
            visible: root.viewState.IsOnlineEnabled
            onTapped: root.viewModel.RequestOpenMultiplayer()
        }
        ModeButton {
            objectName: "newGameButton"
            width: parent.width
            color: Theme.blue
            enabled: root.has("NewGame")
            picture: "brand/mode_computer"
            text: Texts.get("new_game_single_player")
            onTapped: root.viewModel.RequestGameWithCPU()
        }
        ModeButton {
            objectName: "challengeButton"
            width: parent.width
            color: Theme.orange
            enabled: root.has("Challenges")
            picture: "brand/mode_challenges"
            text: Texts.get("menu_challenges")
            onTapped: root.viewModel.RequestChallengesOpened()

            ChallengesBadgeCount {
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: parent.top
            }
        }
    }
}

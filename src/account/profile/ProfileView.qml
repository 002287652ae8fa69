import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property bool showsOverview: viewState.Tab === "PROFILE"

    function handleSetProfileVisible() {
        reveal.start();
    }

    function handleShowError(effect) {
        profileBlock.visible = !effect.IsError;
    }

    onBackPressed: viewModel.RequestBack()

    // The profile block stays hidden for its first two frames, while its layout settles.
    FrameAnimation {
        id: reveal

        onTriggered: {
            if (currentFrame < 2)
                return;
            stop();
            profileBlock.opacity = 1;
            profileBlock.enabled = true;
        }
    }
    ScreenFrame {
        onBack: root.viewModel.RequestBack()

        ColumnLayout {
            id: profileBlock

            objectName: "playerProfileLayout"
            anchors.fill: parent
            enabled: false
            opacity: 0
            spacing: Theme.gap

            RowLayout {
                Layout.leftMargin: Theme.gapSmall
                Layout.topMargin: Theme.gap
                spacing: Theme.gapLarge

                PlayerAvatarView {
                    objectName: "profileAvatar"
                    size: 230
                    status: root.viewState.Player.OnlineStatus
                    tappable: true
                    viewState: root.viewState.Avatar
                    onClicked: root.viewModel.RequestEditProfile()
                }
                ColumnLayout {
                    spacing: Theme.gapSmall

                    LineText {
                        objectName: "playerName"
                        Layout.fillWidth: true
                        size: Theme.fontTitle
                        text: root.viewState.Player.Username
                    }
                    Row {
                        spacing: Theme.gapSmall

                        Chip {
                            objectName: "eloRating"
                            icon: "trophy"
                            size: Theme.fontBody
                            text: root.viewState.Player.EloRating
                        }
                        Chip {
                            objectName: "xpRating"
                            icon: "xp"
                            size: Theme.fontBody
                            text: root.viewState.Player.XPRating
                        }
                    }
                }
                IconButton {
                    objectName: "editProfileButton"
                    icon: "edit"
                    onClicked: root.viewModel.RequestEditProfile()
                }
            }
            TabButtonsGroup {
                Layout.fillWidth: true
                currentIndex: root.showsOverview ? 0 : 1
                tabs: [{
                        "name": "overviewTab",
                        "text": Texts.get("profile_tab_overview")
                    }, {
                        "name": "statisticsTab",
                        "text": Texts.get("profile_tab_statistics")
                    }]
                onSelected: index => root.viewModel.SelectTab(index)
            }
            ScrollColumn {
                Layout.fillHeight: true
                Layout.fillWidth: true

                RatingCard {
                    Layout.fillWidth: true
                    viewState: root.viewState
                    visible: root.showsOverview
                    onPeriodSelected: index => root.viewModel.SetEloHistory(index)
                }
                ProfileStatsArea {
                    Layout.fillWidth: true
                    visible: root.showsOverview
                }
                OnlineGameStatisticsView {
                    Layout.fillWidth: true
                    visible: !root.showsOverview
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property var status: viewState.StatusViewState

    onBackPressed: viewModel.RequestBack()

    ScreenFrame {
        maximumContentWidth: 1080
        onBack: root.viewModel.RequestBack()

        ColumnLayout {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: Theme.gap

            Picture {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 720
                Layout.preferredHeight: 540
                source: "arena/stadium"

                Rays {
                    anchors.centerIn: parent
                    z: -1
                    size: 900
                }
            }
            DisplayText {
                Layout.fillWidth: true
                color: Theme.gold
                horizontalAlignment: Text.AlignHCenter
                size: Theme.fontHuge
                text: Texts.get("blitz_arena_tournament")
            }
            Card {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                HeadingText {
                    Layout.fillWidth: true
                    centered: true
                    size: Theme.fontBody + 6
                    text: Texts.get("win_as_many_games")
                }
                BodyText {
                    Layout.fillWidth: true
                    centered: true
                    text: Texts.get("grab_great_prizes")
                }
                BodyText {
                    objectName: "playersJoinedLabel"
                    Layout.fillWidth: true
                    centered: true
                    muted: true
                    text: root.viewState.NumberOfPlayersText
                }
                RowLayout {
                    Layout.topMargin: Theme.gap
                    spacing: Theme.gap

                    GameButton {
                        objectName: "rewardsPreviewButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        color: Theme.amber
                        icon: "arena/chest_violet"
                        text: Texts.get("prizes")
                        onClicked: root.viewModel.RequestShowRewardGroupsDialog()
                    }
                    GameButton {
                        objectName: "rankingButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        color: Theme.teal
                        icon: "ranking"
                        text: Texts.get("action_ranking")
                        onClicked: root.viewModel.RequestShowRankingDialog()

                        Chip {
                            objectName: "numberOfPlayersLabel"
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.gapSmall
                            anchors.verticalCenter: parent.top
                            color: Theme.ink
                            icon: "friends"
                            size: Theme.fontCaption
                            text: root.viewState.RankingButtonPlayersNumberText
                        }
                    }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                Layout.minimumHeight: Theme.touchSize
                spacing: Theme.gapSmall

                LineText {
                    objectName: "statusLabel"
                    size: Theme.fontHeading
                    text: root.status.StatusText
                }
                Chip {
                    objectName: "statusTimerLabel"
                    icon: "clock"
                    size: Theme.fontBody + 6
                    text: root.status.TimerText
                    visible: root.status.IsTimerVisible
                }
            }
            PurchasebleProgressButton {
                objectName: "arenaHubActionButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 820
                Layout.preferredHeight: Theme.mainButtonHeight
                viewState: root.viewState.ArenaHubButtonViewState
                visible: root.viewState.IsArenaHubButtonVisible
                onClicked: root.viewModel.RequestHubAction()
            }
            Well {
                objectName: "userJoinedLabel"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 820
                Layout.preferredHeight: Theme.mainButtonHeight
                visible: !root.viewState.IsArenaHubButtonVisible

                IconText {
                    anchors.centerIn: parent
                    icon: "check_green"
                    size: Theme.fontHeading
                    text: Texts.get("you_have_joined")
                }
            }
        }
    }
}

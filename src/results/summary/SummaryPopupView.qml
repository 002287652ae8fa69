import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// The end of a game. The children of a derived popup become further rows of the card.
PopupView {
    id: root

    default property alias rows: card.data
    readonly property var revealed: viewState.Revealed
    readonly property bool instant: viewState.IsInstant
    readonly property bool isWin: viewState.Result === "Win"
    readonly property real backgroundMinSize: 521
    readonly property real backgroundUnfoldOffset: 100

    bounceEffectEnabled: false
    onBackgroundTapped: viewModel.RequestOverlay()
    onShowStarted: {
        if (isWin && !instant)
            confetti.burst();
    }

    content: [
        Item {
            id: sheet

            readonly property real cardHeight: Math.max(root.backgroundMinSize, card.implicitHeight + ribbon.height / 2) + root.backgroundUnfoldOffset

            anchors.centerIn: parent
            width: Theme.popupWidth
            height: background.y + cardHeight + Theme.gapLarge + buttons.implicitHeight
            scale: Math.min(1, root.height / (height + 2 * Theme.gapLarge))

            Reveal {
                id: title

                instant: root.instant
                shown: root.revealed.Title
            }
            Reveal {
                id: unfold

                bounces: true
                duration: 600
                instant: root.instant
                shown: root.revealed.Background
            }
            Reveal {
                id: description

                instant: root.instant
                shown: root.revealed.Description
            }
            // The result icon and the padlock only fade in.
            Reveal {
                id: emblem

                duration: 400
                instant: root.instant
                shown: root.revealed.Emblem
                onShownChanged: {
                    if (root.instant)
                        padlock.isOpen = true;
                    else if (shown && padlock.visible)
                        padlock.playAnimation();
                }
            }
            // A rated game's reward takes a little longer than a challenge's.
            Reveal {
                id: reward

                duration: root.viewState.Rating !== null ? 500 : 400
                instant: root.instant
                shown: root.revealed.Reward
            }
            Reveal {
                id: buttonsReveal

                bounces: true
                instant: root.instant
                shown: root.revealed.Buttons
            }
            SummaryHeader {
                id: header

                avatar: root.viewState.Avatar
                instant: root.instant
                result: root.viewState.Result
                // The header plays from the opening's start; the avatar enters with the title.
                sceneShown: true
                shown: root.revealed.Title
            }
            Slab {
                id: background

                y: header.height + ribbon.height / 2
                width: parent.width
                height: ribbon.height + (sheet.cardHeight - ribbon.height) * unfold.value
                radius: Theme.radiusLarge

                InputBlocker {
                }
                ColumnLayout {
                    id: card

                    x: Theme.gapLarge
                    y: (sheet.cardHeight + ribbon.height / 2 - Theme.lip - height) / 2
                    width: parent.width - 2 * x
                    opacity: description.value
                    spacing: Theme.gapSmall

                    HeadingText {
                        objectName: "descriptionText"
                        Layout.fillWidth: true
                        centered: true
                        size: Theme.fontBody + 6
                        text: root.viewState.Base.DescriptionText
                    }
                    BodyText {
                        objectName: "reasonText"
                        Layout.fillWidth: true
                        centered: true
                        muted: true
                        text: root.viewState.ReasonText
                        visible: text !== ""
                    }
                    Icon {
                        objectName: "resultIcon"
                        Layout.alignment: Qt.AlignHCenter
                        name: root.viewState.Emblem
                        opacity: emblem.value
                        size: 280
                        visible: name !== "" && !root.viewState.HasUnlockedNewLevel
                    }
                    Lock {
                        id: padlock

                        objectName: "padlock"
                        Layout.alignment: Qt.AlignHCenter
                        opacity: emblem.value
                        size: 260
                        visible: root.viewState.HasUnlockedNewLevel

                        AnimateGoldParticles {
                            visible: padlock.isOpen
                        }
                    }
                    Tag {
                        objectName: "levelUnlocked"
                        Layout.alignment: Qt.AlignHCenter
                        color: Theme.amber
                        opacity: padlock.isOpen ? 1 : 0
                        size: Theme.fontBody
                        text: Texts.get("summary_level_unlocked")
                        visible: root.viewState.HasUnlockedNewLevel
                    }
                    SummaryRating {
                        Layout.fillWidth: true
                        instant: root.instant
                        showsLoading: root.revealed.Loading
                        viewState: root.viewState.Rating
                        visible: root.viewState.Rating !== null
                    }
                    Well {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: gold.width + 2 * Theme.gapLarge
                        implicitHeight: gold.height + 2 * Theme.gapSmall
                        opacity: reward.value
                        visible: root.viewState.Reward !== null

                        IconText {
                            id: gold

                            objectName: "rewardText"
                            anchors.centerIn: parent
                            icon: "gold_pile"
                            size: Theme.fontTitle + 8
                            text: root.viewState.Reward ?? ""
                        }
                    }
                }
            }
            Ribbon {
                id: ribbon

                anchors.horizontalCenter: parent.horizontalCenter
                y: header.height
                width: parent.width - 150
                color: root.isWin ? Theme.amber : root.viewState.Result === "Draw" ? Theme.teal : Theme.slate
                opacity: title.value
                text: root.viewState.Base.TitleText
            }
            IconButton {
                objectName: "closeButton"
                x: parent.width - width * 0.7
                y: background.y - height * 0.34
                color: Theme.slate
                icon: "close"
                round: true
                size: 112
                onClicked: root.viewModel.RequestOverlay()
            }
            SummaryButtons {
                id: buttons

                anchors.horizontalCenter: parent.horizontalCenter
                y: background.y + background.height + Theme.gapLarge
                width: parent.width - 2 * Theme.gapLarge
                buttonScale: buttonsReveal.value
                viewState: root.viewState
                visible: buttonScale > 0
                onAnalysisClicked: root.viewModel.RequestAnalysis()
                onNewGameClicked: root.viewModel.RequestNewGame()
            }
        },
        Confetti {
            id: confetti
        }
    ]
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    function handlePlayGoldAnimation(effect) {
        prize.visible = true;
        total.value = effect.GoldAmount;
        shake.restart();
        pileEntrance.restart();
        Stage.playSound("money_loading");
    }

    ScreenFrame {
        onBack: root.viewModel.OnBackButtonClicked()
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.titleBarHeight / 3
        width: 1000
        spacing: Theme.gapLarge

        Item {
            width: parent.width
            height: logo.size

            Rays {
                anchors.centerIn: parent
                opacity: 0.7
                size: 900
                visible: prize.visible
            }
            Icon {
                id: logo

                objectName: "tournamentLogo"
                x: (parent.width - size) / 2 + shake.offset
                name: "rooms/blitz_tournament_logo"
                size: 400

                AnimateGoldParticles {
                    visible: prize.visible
                }
            }
        }
        DisplayText {
            width: parent.width
            text: Texts.get("blitz_tournament_title")
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 4
            spacing: Theme.gap + Theme.gapTiny

            Repeater {
                model: KeyedListModel {
                    items: root.viewState.Avatars
                }

                TournamentAvatar {
                    required property var item

                    slot: item
                }
            }
        }
        HeadingText {
            objectName: "statusText"
            width: parent.width
            centered: true
            text: Texts.get(root.viewState.StatusTextKey)
        }
        Item {
            width: parent.width
            height: Theme.iconLarge

            Row {
                id: prize

                anchors.centerIn: parent
                spacing: Theme.gap
                visible: false

                Icon {
                    id: pile

                    name: "gold_pile"
                    opacity: 0
                    size: Theme.iconLarge
                }
                CountingText {
                    id: total

                    objectName: "totalBidText"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.gold
                    duration: 1000
                    size: Theme.fontHuge
                }
            }
        }
    }
    Punch {
        id: shake

        diesAway: false
        duration: 1000
        strength: 20
        vibrato: 20
    }
    SequentialAnimation {
        id: pileEntrance

        Delay {
            time: 800
        }
        FadeTo {
            target: pile
            to: 1
            duration: 500
        }
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit
import Chess.Game

View {
    id: root

    property bool isMatched: false

    function handleStartAnimation(effect) {
        isMatched = true;
        totalBid.value = effect.GoldAmount;
        versus.start();
    }

    ScreenFrame {
        anchors.fill: parent
        onBack: root.viewModel.RequestBack()

        Item {
            anchors.centerIn: parent
            width: 992
            height: 1600

            Picture {
                id: roomLogo

                anchors.horizontalCenter: parent.horizontalCenter
                width: 320
                height: 320
                source: root.viewState.LogoSprite
            }
            Item {
                id: cards

                y: 380
                width: parent.width
                height: 560

                Rays {
                    anchors.centerIn: parent
                    width: 1100
                    height: width
                    visible: root.isMatched
                }
                MatchingPlayerCard {
                    objectName: "playerPanel"
                    panel: root.viewState.PlayerPanel
                }
                MatchingPlayerCard {
                    objectName: "opponentPanel"
                    anchors.right: parent.right
                    panel: root.viewState.OpponentPanel
                }
                Icon {
                    id: swords

                    anchors.centerIn: parent
                    width: Theme.iconLarge
                    height: width
                    name: "swords"
                    scale: 0.45
                }
            }
            HeadingText {
                objectName: "info"
                anchors.top: cards.bottom
                anchors.topMargin: Theme.gapLarge
                width: parent.width
                centered: true
                text: root.viewState.LocalizedInfo
            }
            DotLoadingView {
                anchors.centerIn: pot
                visible: root.viewState.IsSearching
            }
            Row {
                id: pot

                anchors.horizontalCenter: parent.horizontalCenter
                y: 1200
                height: Theme.iconLarge
                opacity: 0
                spacing: Theme.gap

                Icon {
                    width: Theme.iconLarge
                    height: width
                    name: "gold_pile"

                    AnimateGoldParticles {
                        anchors.fill: parent
                        visible: root.isMatched
                    }
                }
                CountingText {
                    id: totalBid

                    objectName: "totalBid"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.gold
                    duration: 1000
                    size: Theme.fontHuge
                }
            }
            GameButton {
                objectName: "retryButton"
                anchors.centerIn: pot
                width: 600
                text: Texts.get("try_again")
                visible: root.viewState.RetryButtonActive
                onClicked: root.viewModel.RequestTryMatchmaking()
            }
        }
    }
    ParallelAnimation {
        id: versus

        NumberAnimation {
            target: swords
            property: "scale"
            from: 3
            to: 1
            duration: Theme.slow
            easing.type: Easing.OutBounce
        }
        NumberAnimation {
            target: pot
            property: "opacity"
            to: 1
            duration: Theme.slow
        }
        NumberAnimation {
            target: roomLogo
            property: "anchors.horizontalCenterOffset"
            from: 20
            to: 0
            duration: 1000
            easing.period: 0.1
            easing.type: Easing.OutElastic
        }
    }
}

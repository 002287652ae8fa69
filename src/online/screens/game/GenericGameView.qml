import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit
import Chess.Game

View {
    id: root

    readonly property QtObject boardView: viewState.BoardView
    property real playersOpacity: analysis.viewState.IsInReview ? 0 : 1

    function handleHideHamburgerMenu() {
        menu.hideHamburgerMenu();
    }
    function handleShowEmoji(effect) {
        (effect.IsPlayers ? player : opponent).showEmoji(effect.Icon);
    }
    function handlePlayRewardsAnimation(effect) {
        const flight = (type, amount) => ({
                    "type": type,
                    "amount": amount,
                    "target": player.avatar,
                    "textVisible": true
                });
        rewards.start([flight("Xp", effect.XpAmount), flight("BookPage", effect.PageAmount)]);
    }

    Behavior on playersOpacity  {
        NumberAnimation {
            duration: 350
        }
    }

    Backdrop {
        anchors.fill: parent
    }
    GameLayout {
        anchors.fill: parent

        topContent: [
            LineText {
                objectName: "turnText"
                x: Theme.gap + Theme.touchSize + Theme.gap
                y: (Theme.titleBarHeight - height) / 2
                width: 480
                size: Theme.fontHeading
                text: root.boardView?.TurnText ?? ""
            },
            SeatView {
                id: opponent

                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gapSmall
                x: Theme.gap
                width: parent.width - 2 * x
                opacity: root.playersOpacity
                seat: root.viewState.Opponent
                side: "opponent"
                visible: opacity > 0
                onAvatarClicked: root.viewModel.RequestOpponentPlayerCard()
            }
        ]
        boardContent: Board {
            id: board

            anchors.fill: parent
            anchors.margins: Theme.gapTiny
            model: root.viewState.Board
            scale: 0.9 + 0.1 * root.playersOpacity
            transformOrigin: Item.Right
        }
        bottomContent: SeatView {
            id: player

            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * x
            opacity: root.playersOpacity
            seat: root.viewState.Player
            side: "player"
            visible: opacity > 0
            onAvatarClicked: root.viewModel.RequestUserPlayerCard()

            IconButton {
                objectName: "emojiButton"
                caption: Texts.get("chat_label")
                enabled: root.viewState.IsEmojiButtonInteractable
                icon: "chat"
                onClicked: root.viewModel.RequestEmoji()
            }
            HintButtonView {
                viewState: root.viewState.HintButton
                onClicked: root.viewModel.RequestHint()
            }
        }
    }
    GameAnalysisView {
        id: analysis

        anchors.fill: parent
        boardArea: board.parent
        opacity: 1 - root.playersOpacity
    }
    HamburgerMenuView {
        id: menu

        x: Theme.gap
        y: (Theme.titleBarHeight - height) / 2
        actions: [{
                "name": "draw",
                "enabled": root.viewState.IsDrawButtonInteractable
            }, {
                "name": "surrender",
                "enabled": root.viewState.IsSurrenderButtonInteractable
            }, {
                "name": "quit"
            }]
        onToggled: isOpen => root.viewModel.HandleMenuToggled(isOpen)
        onTriggered: name => {
            if (name === "draw")
                root.viewModel.RequestShowDrawProposalPopup();
            else if (name === "surrender")
                root.viewModel.RequestShowSurrenderPopup();
            else
                root.viewModel.RequestQuitGame();
        }
    }
    DrawProposalPanelView {
        anchors.fill: parent
        onAccepted: root.viewModel.RequestDrawAccepted()
        onDeclined: root.viewModel.RequestDrawRejected()
    }
    CurrencyFlight {
        id: rewards

        objectName: "rewardsFlight"
        anchors.fill: parent
        // Below the gold of a win, which the currency panel gathers left of the middle at the same moment.
        stopPoint: Qt.point(0, 320)
        onAllArrived: root.viewModel.RequestShowSummaryPopup()
    }
}

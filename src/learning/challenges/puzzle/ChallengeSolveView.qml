import QtQuick
import Chess.Game
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property QtObject game: viewState.Game
    readonly property bool isGameOver: game?.IsGameOver ?? false

    onIsGameOverChanged: menu.hideHamburgerMenu()

    Backdrop {
    }
    GameLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.gapLarge

        boardContent: Board {
            anchors.fill: parent
            anchors.margins: Theme.gapTiny
            model: root.viewState.Board
        }
        bottomContent: [
            Row {
                anchors.centerIn: parent
                spacing: 2 * Theme.gapLarge
                visible: !root.viewState.HasResult

                ActionButton {
                    objectName: "undoButton"
                    caption: Texts.get("action_undo")
                    controller: root.viewState.Undo
                    icon: "undo"
                }
                ActionButton {
                    objectName: "hintButton"
                    caption: Texts.get("action_hint")
                    controller: root.viewState.Hint
                    icon: "hint"
                }
                IconButton {
                    objectName: "solveButton"
                    icon: "check"
                    visible: root.viewState.AreDeveloperButtonsShown

                    onClicked: root.viewModel.Solve()
                }
                IconButton {
                    objectName: "consoleButton"
                    icon: "info"
                    visible: root.viewState.AreDeveloperButtonsShown

                    onClicked: root.viewModel.PrintPuzzle()
                }
            },
            GameButton {
                objectName: "resultButton"
                anchors.centerIn: parent
                width: 560
                text: Texts.get("continue")
                visible: root.viewState.HasResult && !Stage.ui.isOverlayVisible

                onClicked: root.viewModel.HandleEndGameAction()
            }
        ]
        topContent: Slab {
            objectName: "goalLine"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            width: parent.width - 2 * Theme.margin
            height: 190

            Icon {
                id: side

                anchors.verticalCenter: parent.verticalCenter
                x: Theme.gap
                name: root.viewState.IsPlayerWhite ? "skins/walnut/white_king" : "skins/walnut/black_king"
                size: 140
            }
            Column {
                anchors.left: side.right
                anchors.right: thinking.left
                anchors.margins: Theme.gapSmall
                anchors.verticalCenter: parent.verticalCenter

                LineText {
                    objectName: "goalText"
                    width: parent.width
                    size: Theme.fontHeading
                    text: root.viewState.GoalText
                }
                LineText {
                    width: parent.width
                    muted: true
                    text: Texts.get(root.viewState.IsPlayerWhite ? "challenge_play_white" : "challenge_play_black")
                }
            }
            CPUThinkAnimation {
                id: thinking

                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.teal
                isAnimating: root.game?.IsCpuThinking ?? false
                visible: isAnimating
            }
        }
    }
    HamburgerMenuView {
        id: menu

        x: Theme.gap
        y: (Theme.titleBarHeight - height) / 2
        z: 2
        actions: [{
                "name": "replay",
                "enabled": !root.isGameOver
            }, {
                "name": "settings"
            }, {
                "name": "quit"
            }]

        onToggled: isOpen => root.viewModel.HandleMenuToggled(isOpen)
        onTriggered: name => {
            hideHamburgerMenu();
            if (name === "replay")
                root.viewModel.HandleConfirmReplayAction();
            else if (name === "settings")
                root.viewModel.OpenSettings();
            else
                root.viewModel.Back();
        }
    }
    TutorialOverlay {
    }
}

import QtQuick
import Chess.Game
import Chess.Ui.Framework
import Chess.Ui.Kit

// Under the board while the game is on: the player's seat, undo and hint.
Item {
    id: root

    required property var viewState

    implicitHeight: seat.y + seat.height

    SeatPlate {
        id: seat

        objectName: "playerSeat"
        x: Theme.gap
        y: Theme.gapLarge
        hasTurn: root.viewState.IsPlayerTurn
        king: root.viewState.PlayerKing
        name: Texts.get("cpu_game_you")
        portrait: Pictures.avatar(root.viewState.PlayerAvatarId)
        turnText: Texts.get("cpu_game_your_move")
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapLarge
        y: seat.y + Theme.gapTiny
        spacing: Theme.gapLarge + Theme.gapSmall

        ActionButton {
            objectName: "undoButton"
            caption: Texts.get("action_undo")
            captionWidth: 200
            controller: root.viewState.Undo
            icon: "undo"
            size: Theme.buttonHeight
        }

        ActionButton {
            objectName: "hintButton"
            caption: Texts.get("action_hint")
            captionWidth: 200
            controller: root.viewState.Hint
            icon: "hint"
            size: Theme.buttonHeight

            TutorialButtonAnimation {
                needsEnabledButton: false
                running: root.viewState.FirstGame.IsHintButtonLoopRunning
            }
        }
    }
}

import QtQuick
import Chess.Game
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    readonly property QtObject game: viewState.Game

    Backdrop {
        anchors.fill: parent
    }
    GameLayout {
        anchors.fill: parent

        boardContent: Board {
            anchors.fill: parent
            anchors.margins: Theme.gapTiny
            model: root.viewState.Board
        }
        bottomContent: Row {
            anchors.centerIn: parent
            spacing: 2 * Theme.gapLarge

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
        }
        topContent: CPUThinkAnimation {
            objectName: "thinking"
            anchors.centerIn: parent
            isAnimating: root.game?.IsCpuThinking ?? false
            visible: isAnimating
        }
    }
}

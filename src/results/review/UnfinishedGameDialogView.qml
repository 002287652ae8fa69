import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// Offers to continue an unfinished game or to start a new one. Its holder answers the buttons.
DialogFrame {
    id: root

    signal continueClicked
    signal newGameClicked

    title: Texts.get("unfinished_game_popup_title")

    Notice {
        icon: "computer"
        text: Texts.get("unfinished_game_popup_desc")
    }
    HeadingText {
        objectName: "difficultyLevel"
        Layout.fillWidth: true
        centered: true
        text: Texts.get("level_picker_label") + " " + root.viewState.CurrentDifficultyLevelText
    }
    GameButton {
        objectName: "continueButton"
        Layout.fillWidth: true
        text: Texts.get("continue")
        onClicked: root.continueClicked()
    }
    GameButton {
        objectName: "newGameButton"
        Layout.fillWidth: true
        color: Theme.teal
        text: Texts.get("new_game")
        onClicked: root.newGameClicked()
    }
}

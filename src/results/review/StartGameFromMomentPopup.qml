import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// Asks whether to play on from the reviewed position. Once confirmed it stays, deaf, for its holder to hide.
DialogFrame {
    id: root

    signal startGameClicked

    onDismissed: hide()

    Notice {
        icon: "board"
        text: Texts.get("start_game_from_moment_dialog_description")
    }
    GameButton {
        objectName: "okButton"
        Layout.fillWidth: true
        text: Texts.get("start")
        onClicked: {
            root.interactable = false;
            root.startGameClicked();
        }
    }
    LinkButton {
        objectName: "cancelButton"
        Layout.alignment: Qt.AlignHCenter
        text: Texts.get("cancel")
        onClicked: root.dismissed()
    }
}

import QtQuick
import Chess.Ui.Framework

// What every button builds on: it takes the press, plays a sound and reports the tap.
MouseArea {
    // A clip's name under resources/sounds; empty for silence.
    property string sound: "menu_button_click"

    signal tapped

    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor

    onClicked: {
        Stage.playSound(sound);
        tapped();
    }
}

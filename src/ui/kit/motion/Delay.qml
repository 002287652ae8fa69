import QtQuick
import Chess.Ui.Framework

// A wait on the game's clock.
SequentialAnimation {
    property int time: 0

    PauseAnimation {
        duration: Math.max(1, time)
    }
}

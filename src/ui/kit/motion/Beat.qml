import QtQuick
import Chess.Ui.Framework

// A `Punch` that repeats while `running`, resting after each beat, so that the screen draws nothing
// between beats. Use `offset` as a Punch's.
QtObject {
    id: root

    property bool running: false
    property real strength: 0.2
    property int vibrato: 10
    property int duration: Theme.slow
    // The stillness after each beat.
    property int rest: 2 * duration
    readonly property real offset: _punch.offset
    readonly property Punch _punch: Punch {
        duration: root.duration
        strength: root.strength
        vibrato: root.vibrato
    }
    readonly property Rest _rest: Rest {
        running: root.running
        time: 1
        onRunningChanged: {
            if (!root.running) {
                root._punch.stop();
                time = 1;
            }
        }
        onFinished: {
            root._punch.restart();
            time = root.duration + root.rest;
            restart();
        }
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The clock of a board's animation. Whatever moves is a function of it, and so can't fall out of step.
NumberAnimation {
    id: root

    readonly property int hopTime: 400
    // In milliseconds.
    property real time: 0

    // The pawns set off one after another.
    function startOf(pawnIndex) {
        return 400 + 50 * pawnIndex;
    }
    // From 0 at the start to 1 when that long has passed.
    function phase(start, length) {
        return time >= start + length ? 1 : Math.max(0, (time - start) / Math.max(1, length));
    }
    function easedPhase(start, length) {
        return 1 - Math.pow(1 - phase(start, length), 2);
    }

    target: root
    property: "time"
    from: 0
    to: duration
}

import QtQuick

// How popups and dialogs come and go: they grow past their size and settle, then swell and shrink away.
// The easing spans each whole sequence, so one progress is animated and the values follow from it.
NumberAnimation {
    id: motion

    readonly property real alpha: Math.min(1, elapsed / growTime)
    property int bounceTime: 250
    // Milliseconds into the entrance; leaving runs it backwards.
    property real elapsed: 0
    property int growTime: 200
    property real hiddenScale: 0.1
    property bool leaving: false
    readonly property real overshoot: bounceTime > 0 ? 1.08 : 1
    readonly property real size: elapsed <= growTime ? hiddenScale + (overshoot - hiddenScale) * elapsed / growTime : overshoot + (1 - overshoot) * (elapsed - growTime) / Math.max(1, bounceTime)

    function play(isLeaving, animated) {
        const isFullyShown = !running && elapsed > 0;
        stop();
        leaving = isLeaving;
        from = !isLeaving ? 0 : isFullyShown ? growTime + bounceTime : elapsed;
        to = isLeaving ? 0 : growTime + bounceTime;
        duration = animated ? growTime + bounceTime : 0;
        elapsed = animated ? from : to;
        start();
    }

    easing.type: Easing.InOutSine
    property: "elapsed"
    target: motion
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A hopping stopwatch beside a number that counts down. Hiding it stops it, and no end action follows.
Item {
    id: root

    property var _onEnd: null
    property int _seconds: 0
    // Milliseconds into the hop, the countdown and the shake.
    property real _hop: 0
    property real _elapsed: 0
    property real _shake: 0
    // Where the hop left the stopwatch: it shakes at that height.
    property real _restHeight: 0
    readonly property bool _isCounting: _elapsed < 1000 * _seconds

    function startCountdown(seconds, onEndCountdownAction) {
        visible = true;
        killAllAnimations();
        _onEnd = onEndCountdownAction;
        _seconds = Math.floor(seconds);
        _elapsed = 0;
        _restHeight = 0;
        countdown.duration = Math.max(1, 1000 * seconds);
        countdown.start();
        hopping.start();
    }

    function endCountdown(onEndCountdownAction) {
        _onEnd = onEndCountdownAction;
        _restHeight = stopwatch.y;
        hopping.stop();
        shaking.restart();
    }

    function hideAnalysisCounter() {
        visible = false;
    }

    function killAllAnimations() {
        countdown.stop();
        hopping.stop();
        shaking.stop();
    }

    // The value at a time, between keys that are [time, value].
    function _at(time, keys) {
        const next = keys.findIndex(key => key[0] > time);
        if (next <= 0)
            return keys[next < 0 ? keys.length - 1 : 0][1];
        const from = keys[next - 1];
        const to = keys[next];
        return from[1] + (to[1] - from[1]) * (time - from[0]) / (to[0] - from[0]);
    }

    implicitWidth: 2 * Theme.touchSize
    implicitHeight: Theme.touchSize
    visible: false
    onVisibleChanged: {
        if (!visible)
            killAllAnimations();
    }

    NumberAnimation {
        id: countdown

        target: root
        property: "_elapsed"
        from: 0
        to: duration
        onFinished: root.endCountdown(root._onEnd)
    }
    NumberAnimation {
        id: hopping

        target: root
        property: "_hop"
        from: 0
        to: duration
        duration: 430
        loops: Animation.Infinite
    }
    NumberAnimation {
        id: shaking

        target: root
        property: "_shake"
        from: 0
        to: duration
        duration: 900
        onFinished: {
            if (root._onEnd)
                root._onEnd();
        }
    }
    Icon {
        id: stopwatch

        objectName: "stopwatch"
        x: shaking.running ? root._at(root._shake % 60, [[0, 0], [30, -5], [60, 5]]) : 0
        y: hopping.running ? root._at(root._hop, [[30, 0], [200, -30], [230, -30], [330, 0]]) : root._restHeight
        name: "clock"
        size: root.height

        transform: Scale {
            origin.x: root.height / 2
            origin.y: root.height
            xScale: hopping.running ? root._at(root._hop, [[30, 1.18], [200, 0.91], [230, 0.91], [330, 1], [430, 1.18]]) : 1
            yScale: hopping.running ? root._at(root._hop, [[30, 0.83], [200, 1.06], [230, 1.06], [330, 1], [430, 0.83]]) : 1
        }
    }
    DisplayText {
        objectName: "counterText"
        x: root.height
        width: root.width - x
        height: root.height
        opacity: root._isCounting ? root._at(root._elapsed % 1000, [[30, 0], [160, 1], [800, 1], [1000, 0]]) : 1
        scale: root._isCounting ? root._at(root._elapsed % 1000, [[30, 0.4], [160, 1.2], [300, 1], [800, 1], [1000, 1.2]]) : 1
        size: Theme.fontHuge
        text: root._seconds - Math.floor(root._elapsed / 1000)
    }
}

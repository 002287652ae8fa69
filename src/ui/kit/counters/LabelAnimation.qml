import QtQuick
import Chess.Ui.Framework

// A number that counts to its new value; show `shown` in any text. Bind `value`, or call the functions.
QtObject {
    id: root

    // The first value is shown at once, and so is any that comes while `animated` is off.
    property int value: 0
    property bool animated: true
    property int duration: 700
    // What the label stands for: during a count, already the target.
    property int score: 0
    property int shown: 0
    property bool _isReady: false
    property int _start: 0
    property real _progress: 0
    property var _callback
    readonly property NumberAnimation _count: NumberAnimation {
        target: root
        property: "_progress"
        from: 0
        to: 1
        duration: root.duration
        easing.type: Easing.OutQuad
        onFinished: {
            root.shown = root.score;
            if (root._callback)
                root._callback();
            root.finished();
        }
    }

    signal finished

    function setScore(newScore) {
        // A count still running would count on to this score, which shows at once, and then call back as if
        // it had reached its own target.
        clear();
        score = newScore;
        shown = newScore;
    }

    // An interrupted count never calls back, and the new one starts from its target.
    function setTargetValue(target, callback) {
        clear();
        _start = score;
        score = target;
        _callback = callback;
        _count.start();
    }

    function clear() {
        _count.stop();
    }

    onValueChanged: _isReady && animated ? setTargetValue(value) : setScore(value)
    on_ProgressChanged: shown = Math.ceil(_start + _progress * (score - _start))
    Component.onCompleted: {
        // An owner that calls the functions may have set a score already.
        if (value !== 0)
            setScore(value);
        _isReady = true;
    }
}

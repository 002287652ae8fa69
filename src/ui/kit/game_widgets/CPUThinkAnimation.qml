import QtQuick
import Chess.Ui.Framework

// A wave of dots that runs while the engine thinks.
Row {
    id: root

    property bool isAnimating: false
    property int count: 3
    property real dotSize: 28
    property color color: Theme.gold
    readonly property int defaultDelay: 100
    readonly property int phaseTime: 250
    readonly property int cycleTime: (2 * count + 1) * defaultDelay
    property real _time: 0
    property bool _hasRepeated: false

    // How swollen a dot is, from 0 to 1, at a moment of a cycle. The last one shrinks into the next cycle.
    function _swell(index, time) {
        const grown = (time - index * defaultDelay) / phaseTime;
        const shrunk = (time - (index + count) * defaultDelay) / phaseTime;
        return Math.max(0, Math.min(1, grown, 1 - shrunk));
    }

    spacing: dotSize / 3

    SequentialAnimation {
        loops: Animation.Infinite
        running: root.isAnimating && root.visible
        onStopped: {
            root._time = 0;
            root._hasRepeated = false;
        }

        NumberAnimation {
            target: root
            property: "_time"
            from: 0
            to: root.cycleTime
            duration: root.cycleTime
        }
        PropertyAction {
            target: root
            property: "_hasRepeated"
            value: true
        }
    }
    Repeater {
        model: root.count

        Rectangle {
            required property int index
            readonly property real swell: Math.max(root._swell(index, root._time), root._hasRepeated ? root._swell(index, root._time + root.cycleTime) : 0)

            objectName: "dot" + index
            width: root.dotSize
            height: width
            color: root.color
            opacity: swell
            radius: width / 2
            scale: 0.5 + swell / 2
        }
    }
}

import QtQuick
import Chess.Ui.Framework

// Three dots that bounce one after another while visible.
Row {
    id: root

    property color color: Theme.gold
    property real dotSize: 40
    property real bounceAmount: 100
    readonly property int dotCount: 3
    readonly property int offsetStart: 200
    readonly property int riseTime: 350
    readonly property int fallTime: riseTime / 2
    readonly property int cycleTime: (dotCount - 1) * offsetStart + riseTime + fallTime
    property real _time: 0

    spacing: dotSize / 2

    NumberAnimation on _time  {
        from: 0
        to: root.cycleTime
        duration: root.cycleTime
        easing.type: Easing.InOutSine
        loops: Animation.Infinite
        running: root.visible
    }

    Repeater {
        model: root.dotCount

        Rectangle {
            required property int index
            readonly property real age: root._time - index * root.offsetStart
            readonly property real lift: Math.max(0, Math.min(age / root.riseTime, 1 - (age - root.riseTime) / root.fallTime))

            y: -root.bounceAmount * lift
            width: root.dotSize
            height: width
            border.color: Theme.ink
            border.width: Theme.outline - 1
            color: root.color
            radius: width / 2
        }
    }
}

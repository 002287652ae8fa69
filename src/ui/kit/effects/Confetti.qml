import QtQuick
import Chess.Ui.Framework

// A shower of paper over its parent. Call `burst()`.
Item {
    id: root

    property int pieces: 70
    readonly property alias running: flight.running
    readonly property var _colors: [Theme.gold, Theme.green, Theme.blue, Theme.violet, Theme.orange, Theme.ivory]
    property real _progress: 0

    signal finished

    function burst() {
        flight.restart();
    }

    // Spreads the pieces evenly over 0..1, differently for each irrational step.
    function _scatter(index, step) {
        return (index + 1) * step % 1;
    }

    anchors.fill: parent
    visible: running

    NumberAnimation {
        id: flight

        target: root
        property: "_progress"
        from: 0
        to: 1
        duration: 3200
        onFinished: root.finished()
    }
    Repeater {
        model: root.running ? root.pieces : 0

        Rectangle {
            required property int index
            readonly property real direction: 2 * Math.PI * root._scatter(index, 0.618034)
            readonly property real reach: 0.15 + 0.5 * root._scatter(index, 0.414214)
            readonly property real weight: 0.45 + 0.5 * root._scatter(index, 0.732051)
            readonly property real thrown: reach * root.width * (1 - Math.exp(-9 * root._progress))
            readonly property real flutter: Math.sin(index + 22 * weight * root._progress)

            x: root.width / 2 + thrown * Math.cos(direction) + 24 * flutter
            y: root.height * (0.3 + weight * Math.pow(root._progress, 1.7)) + thrown * Math.sin(direction)
            width: 30
            height: 6 + 14 * Math.abs(flutter)
            antialiasing: true
            color: root._colors[index % root._colors.length]
            opacity: Math.min(1, 5 * (1 - root._progress))
            radius: 4
            rotation: 47 * index + 900 * (weight - 0.7) * root._progress
        }
    }
}

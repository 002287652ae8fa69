import QtQuick
import Chess.Ui.Framework

// A spinner; it turns while visible.
Icon {
    id: root

    property real degreesPerSecond: 200

    name: "spinner"
    size: Theme.touchSize

    NumberAnimation on rotation  {
        from: 0
        to: 360
        duration: 360000 / root.degreesPerSecond
        loops: Animation.Infinite
        running: root.visible
    }
}

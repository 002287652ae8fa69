import QtQuick
import Chess.Ui.Framework

// A sunburst that turns slowly behind a reward while visible.
Picture {
    id: root

    property real size: 700
    property int turnTime: 16000

    width: size
    height: size
    source: "brand/rays"

    NumberAnimation on rotation  {
        from: 0
        to: 360
        duration: root.turnTime
        loops: Animation.Infinite
        running: root.visible
    }
}

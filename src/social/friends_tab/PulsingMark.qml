import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A badge on its parent's corner that throbs for as long as it is shown.
Badge {
    id: root

    property alias strength: punch.strength

    marked: true

    transform: Scale {
        origin.x: root.width / 2
        origin.y: root.height / 2
        xScale: 1 + punch.offset
        yScale: xScale
    }

    Punch {
        id: punch

        duration: 1200
        loops: Animation.Infinite
        running: root.visible
        vibrato: 0
    }
}

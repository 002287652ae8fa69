import QtQuick
import Chess.Ui.Framework

// An hourglass that turns over once a second.
Icon {
    id: root

    function rotate(loops, infiniteLoop) {
        turning.loops = infiniteLoop ? Animation.Infinite : loops;
        turning.restart();
    }

    name: "hourglass"

    NumberAnimation {
        id: turning

        target: root
        property: "rotation"
        from: 0
        to: 360
        duration: 1000
        easing.type: Easing.OutSine
        paused: running && !root.visible
    }
}

import QtQuick

// A wait on the game's clock inside an animation; a wait by itself is a `Rest`, which ticks nothing
// meanwhile. A `Timer` or a lone `PauseAnimation` would follow the machine's clock instead.
NumberAnimation {
    id: root

    property int time: 0
    property real progress: 0

    target: root
    property: "progress"
    from: 0
    to: 1
    duration: Math.max(1, time)
}

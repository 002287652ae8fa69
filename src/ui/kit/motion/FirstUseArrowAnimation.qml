import QtQuick

// A `transform` that makes an arrow wiggle sideways, until the player has found it.
Translate {
    id: root

    property bool playing: false
    property bool reverseOffset: false
    readonly property int offset: 7
    readonly property SequentialAnimation wiggle: SequentialAnimation {
        loops: Animation.Infinite
        running: root.playing
        onStopped: root.x = 0

        Slide {
            to: root.reverseOffset ? -root.offset : root.offset
        }

        // The way out played backwards.
        Slide {
            to: 0
            easing.type: Easing.OutQuint
        }
    }

    component Slide: NumberAnimation {
        target: root
        property: "x"
        duration: 500
        easing.type: Easing.InQuint
    }
}

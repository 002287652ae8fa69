import QtQuick
import Chess.Ui.Framework

// Two sunbursts that light up in turn while visible.
Item {
    id: root

    property real size: 700
    readonly property int cycleTime: 3400

    width: size
    height: size

    Repeater {
        model: [{
                "delay": 1260,
                "rise": 1660,
                "fall": 1740
            }, {
                "delay": 0,
                "rise": 1260,
                "fall": 1340
            }]

        Picture {
            id: ray

            required property var modelData
            required property int index
            property real time: 0

            anchors.fill: parent
            opacity: Math.max(0, Math.min(time / modelData.rise, 1 - (time - modelData.rise) / modelData.fall))
            rotation: 15 * index
            source: "brand/rays"

            SequentialAnimation {
                running: root.visible
                onStopped: ray.time = 0

                PauseAnimation {
                    duration: ray.modelData.delay
                }
                NumberAnimation {
                    target: ray
                    property: "time"
                    from: 0
                    to: root.cycleTime
                    duration: root.cycleTime
                    easing.type: Easing.InOutQuad
                    loops: Animation.Infinite
                }
            }
        }
    }
}

import QtQuick
import Chess.Ui.Framework

// Sparkles that twinkle over their parent, one after another, while visible.
Item {
    id: root

    property int count: 6
    property real size: Theme.iconSmall
    readonly property int visibilityChangeTime: 200
    property int fullVisibilityTime: 400
    property int sequenceInterval: 500

    anchors.fill: parent

    Repeater {
        model: root.count

        Icon {
            id: sparkle

            required property int index

            // Irrational steps scatter the sparkles, so that neighbours in time are far apart.
            x: (root.width - size) * ((index + 1) * 0.618034 % 1)
            y: (root.height - size) * ((index + 1) * 0.414214 % 1)
            name: "sparkle"
            opacity: 0
            scale: 0.5 + opacity / 2
            size: root.size * (index % 2 ? 0.7 : 1)

            SequentialAnimation {
                running: root.visible
                onStopped: sparkle.opacity = 0

                PauseAnimation {
                    duration: (2 * root.visibilityChangeTime + root.fullVisibilityTime) * Math.max(0, sparkle.index) / root.count
                }
                SequentialAnimation {
                    loops: Animation.Infinite

                    PauseAnimation {
                        duration: root.sequenceInterval
                    }
                    FadeTo {
                        target: sparkle
                        to: 1
                        duration: root.visibilityChangeTime
                    }
                    PauseAnimation {
                        duration: root.fullVisibilityTime
                    }
                    FadeTo {
                        target: sparkle
                        to: 0
                        duration: root.visibilityChangeTime
                    }
                }
            }
        }
    }
}

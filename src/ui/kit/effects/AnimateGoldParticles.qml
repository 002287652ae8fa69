import QtQuick
import Chess.Ui.Framework

// Sparkles that twinkle over their parent, one after another in an order dealt afresh each time they show.
Item {
    id: root

    property int count: 6
    property real size: Theme.iconSmall
    readonly property int visibilityChangeTime: 200
    property int fullVisibilityTime: 400
    property int sequenceInterval: 500
    // Each sparkle's wait before its first blink, by its place in the order, give or take a tenth.
    property var _delays: []
    property bool _isRunning: false

    function _deal() {
        const delays = [];
        Stage.shuffled(count).forEach((sparkle, place) => {
                delays[sparkle] = (2 * visibilityChangeTime + fullVisibilityTime) * place / count * Stage.random(0.9, 1.1);
            });
        _delays = delays;
    }

    function _follow() {
        if (visible)
            _deal();
        _isRunning = visible;
    }

    anchors.fill: parent
    onVisibleChanged: _follow()
    Component.onCompleted: _follow()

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
                running: root._isRunning
                onStopped: sparkle.opacity = 0

                PauseAnimation {
                    duration: root._delays[sparkle.index] ?? 0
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

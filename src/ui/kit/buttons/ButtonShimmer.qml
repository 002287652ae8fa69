import QtQuick
import Chess.Ui.Framework

// A streak of light that sweeps across its parent while visible.
Item {
    id: root

    property bool isAutoPlayed: true
    property bool isLooped: false
    property int initDelay: 0
    property int loopDelay: 3500
    property int shimmerMovementTime: 667

    function play() {
        sweep.restart();
    }

    function _follow() {
        if (visible && isAutoPlayed)
            play();
        else
            sweep.stop();
    }

    anchors.fill: parent
    anchors.leftMargin: Theme.gapSmall
    anchors.rightMargin: Theme.gapSmall
    clip: sweep.running
    onVisibleChanged: _follow()
    Component.onCompleted: _follow()

    Rectangle {
        id: streak

        property real progress: 0

        objectName: "streak"
        x: -width + progress * (root.width + width)
        width: 150
        height: root.height
        opacity: Math.min(1, 2 * Math.sin(Math.PI * progress))
        visible: sweep.running

        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: Qt.alpha(Theme.white, 0)
            }
            GradientStop {
                position: 0.6
                color: Qt.alpha(Theme.white, 0.55)
            }
            GradientStop {
                position: 1
                color: Qt.alpha(Theme.white, 0)
            }
        }
    }
    SequentialAnimation {
        id: sweep

        loops: root.isLooped ? Animation.Infinite : 1

        PauseAnimation {
            duration: root.initDelay
        }
        NumberAnimation {
            target: streak
            property: "progress"
            from: 0
            to: 1
            duration: root.shimmerMovementTime
            easing.type: Easing.InOutSine
        }
        PauseAnimation {
            duration: root.loopDelay
        }
    }
}

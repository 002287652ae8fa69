import QtQuick
import Chess.Ui.Framework

// A point being earned: it shows in a burst of rays at this item's centre, flies into `target`, which pulses.
// Hiding this item abandons the run.
Item {
    id: root

    property alias icon: point.name
    property alias size: point.size
    property Item target: null
    // Where the point flies, from the centre, when there is no target.
    property point destination: Qt.point(0, -600)
    readonly property bool running: run.running || pulse.running
    property point _end
    property real _flown: 0
    property real _targetScale: 1

    signal animationComplete

    function startAnimation() {
        _abandon();
        _end = target ? target.mapToItem(root, target.width / 2 - width / 2, target.height / 2 - height / 2) : destination;
        rays.opacity = 1;
        run.start();
    }

    function _abandon() {
        run.stop();
        _flown = 0;
        if (pulse.running) {
            pulse.stop();
            target.scale = _targetScale;
        }
    }

    function _arrive() {
        _flown = 0;
        if (!target) {
            animationComplete();
            return;
        }
        _targetScale = target.scale;
        pulse.start();
    }

    onVisibleChanged: {
        if (!visible)
            _abandon();
    }

    Picture {
        id: rays

        anchors.centerIn: parent
        width: point.size * 3
        height: width
        source: "brand/rays"
        visible: run.running
    }
    Icon {
        id: point

        objectName: "flyingPoint"
        x: (root.width - size) / 2 + root._end.x * root._flown + size * 0.8 * Math.sin(Math.PI * root._flown)
        y: (root.height - size) / 2 + root._end.y * root._flown * root._flown
        name: "star"
        scale: 1 - 0.65 * root._flown
        size: Theme.iconLarge
        visible: run.running
    }
    ParallelAnimation {
        id: run

        onFinished: root._arrive()

        NumberAnimation {
            target: rays
            property: "rotation"
            from: 0
            to: -60
            duration: 1000
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 500
            }
            ParallelAnimation {
                FadeTo {
                    target: rays
                    to: 0
                    duration: 500
                }
                NumberAnimation {
                    target: root
                    property: "_flown"
                    from: 0
                    to: 1
                    duration: 550
                }
            }
        }
    }
    SequentialAnimation {
        id: pulse

        onFinished: root.animationComplete()

        ScaleTo {
            target: root.target
            to: 1.5
            duration: 250
            easing.type: Easing.InOutSine
        }
        ScaleTo {
            target: root.target
            to: root._targetScale
            duration: 250
            easing.type: Easing.InOutSine
        }
    }
}

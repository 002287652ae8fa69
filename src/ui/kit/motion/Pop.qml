import QtQuick
import Chess.Ui.Framework

// Holds something that bounces in and out. Hidden at first.
Item {
    id: root

    property real minSize: 0.1
    property real maxPossibleSize: 1.08
    property real showSize: 1
    property int bounceTime: 250
    property int duration: 200
    property bool bounceEffectEnabled: true

    signal shown
    signal hidden

    function show() {
        hiding.stop();
        enabled = true;
        showing.restart();
    }

    function hide() {
        showing.stop();
        enabled = false;
        hiding.restart();
    }

    opacity: 0
    visible: opacity > 0

    SequentialAnimation {
        id: showing

        onFinished: root.shown()

        ParallelAnimation {
            FadeTo {
                target: root
                from: 0
                to: 1
                duration: root.duration
            }
            ScaleTo {
                target: root
                from: root.minSize
                to: root.bounceEffectEnabled ? root.maxPossibleSize : root.showSize
                duration: root.duration
                easing.type: Easing.InOutSine
            }
        }
        ScaleTo {
            target: root
            to: root.showSize
            duration: root.bounceEffectEnabled ? root.bounceTime : 0
            easing.type: Easing.InOutSine
        }
    }
    SequentialAnimation {
        id: hiding

        onFinished: root.hidden()

        ScaleTo {
            target: root
            to: root.maxPossibleSize
            duration: root.bounceTime
            easing.type: Easing.InOutSine
        }
        ParallelAnimation {
            FadeTo {
                target: root
                to: 0
                duration: root.duration
            }
            ScaleTo {
                target: root
                to: root.minSize
                duration: root.duration
                easing.type: Easing.InOutSine
            }
        }
    }
}

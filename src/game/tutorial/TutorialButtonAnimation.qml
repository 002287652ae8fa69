import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Put it in a button: while it is `running`, a hand taps that button after every idle spell.
Item {
    id: root

    property bool running: false
    property bool needsEnabledButton: true
    readonly property int idleTimeToStartHintButtonAnimation: 3000
    readonly property Item button: parent

    // The player has done something: the wait starts over.
    function restartWait() {
        hand.reset();
        if (running)
            idle.restart();
        else
            idle.stop();
    }

    anchors.centerIn: parent
    z: 10
    onRunningChanged: restartWait()
    Component.onCompleted: restartWait()

    TutorialHandAnimator {
        id: hand
    }

    Rest {
        id: idle

        time: root.idleTimeToStartHintButtonAnimation
        onFinished: {
            if (root.button.enabled || !root.needsEnabledButton) {
                hand.animateHandTapWithCircle(true);
                press.restart();
            }
            restart();
        }
    }

    SequentialAnimation {
        id: press

        // The button dips when the finger is down.
        Delay {
            time: hand.fadeTime + hand.pressTime
        }

        Step {
            toOpacity: 0.75
            toScale: 0.95
            time: 130
        }

        Step {
            toScale: 1.04
            time: 270
        }

        Step {
            time: 170
        }
    }

    component Step: ParallelAnimation {
        id: step

        property real toScale: 1
        property real toOpacity: 1
        property int time

        ScaleTo {
            target: root.button
            to: step.toScale
            duration: step.time
        }

        FadeTo {
            target: root.button
            to: step.toOpacity
            duration: 130
        }
    }
}

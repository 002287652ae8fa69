import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A hand that shows a tap. The item has no size: its position is the fingertip's.
Item {
    id: root

    readonly property int moveTime: 400
    readonly property int pressTime: 230
    readonly property int fadeTime: 170
    property point _from
    property point _to
    property bool _hasCircle: true
    property bool _fades: false

    signal completed

    // Moves, taps and moves back.
    function animateHandTap(from, to, spawnCircleOnTap) {
        _play(from, to, spawnCircleOnTap, false);
    }

    // Taps where it is, perhaps fading in before and out after.
    function animateHandTapWithCircle(fade) {
        _play(Qt.point(0, 0), Qt.point(0, 0), true, fade);
    }

    function reset() {
        tap.stop();
        ripple.stop();
        circle.opacity = 0;
        hand.opacity = 0;
        hand.scale = 1;
    }

    function _play(from, to, hasCircle, fades) {
        reset();
        _from = from;
        _to = to;
        _hasCircle = hasCircle;
        _fades = fades;
        finger.way = 0;
        hand.opacity = fades ? 0 : 1;
        tap.start();
    }

    onVisibleChanged: {
        if (!visible)
            reset();
    }

    Rectangle {
        id: circle

        x: root._to.x - width / 2
        y: root._to.y - height / 2
        width: 130
        height: width
        border.color: Theme.white
        border.width: 10
        color: Theme.gloss
        opacity: 0
        radius: width / 2
    }

    Item {
        id: finger

        property real way: 0
        readonly property int travelTime: root._from.x === root._to.x && root._from.y === root._to.y ? 0 : root.moveTime

        x: root._from.x + (root._to.x - root._from.x) * way
        y: root._from.y + (root._to.y - root._from.y) * way

        Icon {
            id: hand

            objectName: "tutorialHand"
            x: -size * 0.22
            y: -size * 0.1
            name: "tutorial/hand"
            opacity: 0
            size: 190
            transformOrigin: Item.TopLeft
            visible: opacity > 0
        }
    }

    SequentialAnimation {
        id: tap

        onFinished: root.completed()

        Fade {
            to: 1
        }

        Travel {
            to: 1
        }

        ScriptAction {
            script: ripple.running = root._hasCircle
        }

        Press {
            to: 0.9
            easing.type: Easing.InSine
        }

        Press {
            to: 1
            easing.type: Easing.OutSine
        }

        Travel {
            to: 0
        }

        Fade {
            to: root._fades ? 0 : 1
        }
    }

    SequentialAnimation {
        id: ripple

        Delay {
            time: root.pressTime
        }

        ParallelAnimation {
            ScaleTo {
                target: circle
                from: 0.44
                to: 1.2
                duration: 500
            }

            SequentialAnimation {
                FadeTo {
                    target: circle
                    to: 1
                    duration: root.fadeTime
                }

                FadeTo {
                    target: circle
                    to: 0
                    duration: root.fadeTime
                }
            }
        }
    }

    component Fade: FadeTo {
        target: hand
        duration: root._fades ? root.fadeTime : 0
    }
    component Press: ScaleTo {
        target: hand
        duration: root.pressTime
    }
    component Travel: NumberAnimation {
        target: finger
        property: "way"
        duration: finger.travelTime
        easing.type: Easing.InOutSine
    }
}

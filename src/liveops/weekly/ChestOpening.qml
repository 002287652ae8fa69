import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The screen darkens, the chest of a place grows, rattles and bursts open. Taps pass through it.
Item {
    id: root

    property int _place: 1
    property bool _isOpen: false

    signal opened

    function open(place) {
        _place = place;
        visible = true;
        opening.restart();
    }

    anchors.fill: parent
    visible: false

    Rectangle {
        id: overlay

        objectName: "chestOverlay"
        anchors.fill: parent
        color: "black"
        opacity: 0
    }
    Rays {
        anchors.centerIn: parent
        size: 1100
        visible: root._isOpen
    }
    PrizeChest {
        id: chest

        objectName: "openingChest"
        anchors.centerIn: parent
        isOpen: root._isOpen
        place: root._place
        rotation: rattle.offset
        scale: 0
        size: 520
    }
    Confetti {
        id: confetti
    }
    Punch {
        id: rattle

        strength: 14
        vibrato: 14
    }
    SequentialAnimation {
        id: opening

        onFinished: root.opened()

        // Eased out, as every other motion of the event boards is.
        FadeTo {
            target: overlay
            to: 0.5
            duration: 300
            easing.type: Easing.OutQuad
        }
        ScaleTo {
            target: chest
            to: 1
            duration: 500
            easing.type: Easing.OutQuad
        }
        ScriptAction {
            script: rattle.restart()
        }
        Delay {
            time: rattle.duration
        }
        ScriptAction {
            script: {
                root._isOpen = true;
                confetti.burst();
                Stage.playSound("chest_open");
            }
        }
        Delay {
            time: 700
        }
    }
}

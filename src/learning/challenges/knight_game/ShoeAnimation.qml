import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A glowing shoe that appears on a won field and flies to the bar.
Item {
    id: root

    readonly property int appearTime: 300
    readonly property int flightTime: 1000
    property point _from
    property point _to
    // Of the whole sequence, which is eased as one.
    property real _time: 0
    readonly property real _flown: Math.max(0, _time - appearTime) / flightTime

    signal landed

    function play(from, to) {
        _from = from;
        _to = to;
        sequence.restart();
    }

    x: _from.x + (_to.x - _from.x) * _flown
    y: _from.y + (_to.y - _from.y) * _flown
    opacity: Math.min(1, _time / appearTime)
    visible: sequence.running

    NumberAnimation {
        id: sequence

        target: root
        property: "_time"
        from: 0
        to: root.appearTime + root.flightTime
        duration: to
        easing.type: Easing.InOutSine

        onFinished: root.landed()
    }
    Rays {
        anchors.centerIn: parent
        size: 380
        turnTime: 7200
    }
    Icon {
        objectName: "flyingShoe"
        anchors.centerIn: parent
        name: "challenges/shoe"
        scale: 1.5 - Math.abs(root._flown - 0.5)
        size: 136
    }
}

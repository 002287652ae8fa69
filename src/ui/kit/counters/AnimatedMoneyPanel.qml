import QtQuick
import Chess.Ui.Framework

// "-150", swelling and fading over a paid button when it is used. Call `play()`.
Item {
    id: root

    property string cost
    property string icon: "gold"
    property int animationTime: 700
    readonly property string text: "-" + cost
    readonly property int _fadeInTime: 200
    readonly property int _length: _fadeInTime + 1.5 * animationTime
    property real _time: 0

    function play() {
        playing.start();
    }

    function resetSequence() {
        playing.stop();
        _time = 0;
    }

    function _share(start, length) {
        return Math.max(0, Math.min(1, (_time - start) / length));
    }

    opacity: _share(0, _fadeInTime) - _share(_fadeInTime + animationTime, animationTime / 2)
    scale: 1 + _share(_fadeInTime, animationTime)
    visible: playing.running

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -120 * root._share(0, root.animationTime)
        spacing: Theme.gapTiny

        DisplayText {
            color: Theme.gold
            size: Theme.fontBody
            text: root.text
        }
        Icon {
            name: root.icon
            size: Theme.iconSmall
        }
    }
    NumberAnimation {
        id: playing

        target: root
        property: "_time"
        from: 0
        to: root._length
        duration: root._length
        easing.type: Easing.InOutSine
        onFinished: root.resetSequence()
    }
}

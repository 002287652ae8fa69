import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Says for a few seconds what a chest holds.
Item {
    id: root

    readonly property int fadeDuration: 400
    property real _pointsAt: 0

    // A second call for the same spot hides it.
    function toggle(position, chest) {
        const hides = hideDelay.running && position === _pointsAt;
        if (hides) {
            hideDelay.stop();
        } else {
            _pointsAt = position;
            amounts.gold = chest.Gold;
            amounts.energy = chest.Energy;
            opacity = 0;
            hideDelay.restart();
        }
        _fade(hides ? 0 : 1);
    }
    function _fade(target) {
        fade.stop();
        fade.to = target;
        fade.start();
    }

    objectName: "prizeBubble"
    x: Math.max(0, Math.min(_pointsAt - width / 2, parent.width - width))
    width: amounts.width + 2 * Theme.gap
    height: 110
    opacity: 0
    visible: opacity > 0

    FadeTo {
        id: fade

        target: root
        duration: root.fadeDuration
    }
    Rest {
        id: hideDelay

        time: 3000
        onFinished: root._fade(0)
    }
    Rectangle {
        x: root._pointsAt - root.x - width / 2
        y: -height / 2.5
        width: 40
        height: 40
        color: Theme.night
        rotation: 45
    }
    Well {
        anchors.fill: parent
        border.width: 0
        color: Theme.night
        radius: Theme.radiusSmall

        PrizeAmounts {
            id: amounts

            anchors.centerIn: parent
        }
    }
}

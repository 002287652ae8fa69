import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A card that slides up from below the screen's edge. It is part of a screen, which calls show() and hide().
Item {
    id: root

    default property alias rows: card.rows
    readonly property int popPosition: 200
    readonly property int showPosition: 160
    readonly property int hidePosition: -300
    // Of the card's middle above the bottom edge.
    property real elevation: hidePosition

    function show() {
        hiding.stop();
        elevation = hidePosition;
        opacity = 0;
        enabled = false;
        showing.replay();
    }
    function hide() {
        showing.stop();
        enabled = false;
        hiding.startElevation = elevation;
        hiding.startAlpha = opacity;
        hiding.replay();
    }

    anchors.fill: parent
    enabled: false
    opacity: 0
    visible: opacity > 0

    Card {
        id: card

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - root.elevation - height / 2
        width: Theme.popupWidth
    }
    // Each sequence runs along one sine in-out easing from its first step to its last; the steps share its
    // time as their durations do.
    Sequence {
        id: showing

        readonly property int firstTime: 200
        readonly property int secondTime: 250

        duration: firstTime + secondTime
        onFinished: root.enabled = true
        onTimeChanged: {
            const t = time;
            root.elevation = t < firstTime ? lerp(root.hidePosition, root.popPosition, t / firstTime) : lerp(root.popPosition, root.showPosition, (t - firstTime) / secondTime);
            root.opacity = Math.min(1, t / firstTime);
        }
    }
    Sequence {
        id: hiding

        readonly property int firstTime: 250
        readonly property int secondTime: 200
        property real startElevation: root.showPosition
        property real startAlpha: 1

        duration: firstTime + secondTime
        onTimeChanged: {
            const t = time;
            root.elevation = t < firstTime ? lerp(startElevation, root.popPosition, t / firstTime) : lerp(root.popPosition, root.hidePosition, (t - firstTime) / secondTime);
            root.opacity = t < firstTime ? startAlpha : lerp(startAlpha, 0, (t - firstTime) / secondTime);
        }
    }

    component Sequence: NumberAnimation {
        id: sequence

        // The eased time into the sequence, in milliseconds.
        property real time: 0

        function lerp(a, b, k) {
            return a + (b - a) * k;
        }
        function replay() {
            stop();
            time = 0;
            start();
        }

        target: sequence
        property: "time"
        from: 0
        to: duration
        easing.type: Easing.InOutSine
    }
}

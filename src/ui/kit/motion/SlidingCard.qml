import QtQuick
import Chess.Ui.Framework

// Holds a card that slides in from above the screen, and out again. Hidden at first.
Item {
    id: root

    property real shownY: Theme.gapLarge
    property real hiddenY: -height - Theme.gapLarge
    property int moveDuration: 500
    property bool interactiveWhileEntering: true
    // From 0, hidden, to 1, shown.
    property real progress: 0
    property int _displayTime: -1

    signal shown
    signal closed

    // With a display time, in milliseconds from its arrival, the card leaves by itself.
    function show(displayTime) {
        hold();
        _displayTime = displayTime === undefined ? -1 : Math.max(0, displayTime);
        enabled = interactiveWhileEntering;
        entering.start();
    }

    function hide() {
        hold();
        enabled = false;
        leaving.start();
    }

    // Keeps the card where it is: stops its movement and forgets its display time.
    function hold() {
        entering.stop();
        stay.stop();
        leaving.stop();
    }

    function reset() {
        hold();
        enabled = false;
        progress = 0;
    }

    y: hiddenY + (shownY - hiddenY) * progress
    enabled: false
    visible: progress > 0

    NumberAnimation {
        id: entering

        target: root
        property: "progress"
        to: 1
        duration: root.moveDuration
        easing.type: Easing.OutQuad
        onFinished: {
            root.enabled = true;
            if (root._displayTime >= 0)
                stay.start();
            root.shown();
        }
    }
    Rest {
        id: stay

        time: root._displayTime
        onFinished: root.hide()
    }
    NumberAnimation {
        id: leaving

        target: root
        property: "progress"
        to: 0
        duration: root.moveDuration
        easing.type: Easing.OutQuad
        onFinished: root.closed()
    }
}

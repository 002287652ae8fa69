import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A tab's button: a narrow icon, or, while its tab is current, a wide raised one with its title.
TapArea {
    id: root

    required property var buttonState
    required property bool isCurrent
    readonly property int animationDuration: 400
    readonly property int defaultButtonSize: 190
    readonly property int targetButtonSize: 272
    // It stays selected, and deaf, until it has shrunk.
    readonly property bool selected: isCurrent || resize.running
    property real growth: 0

    signal navigationButtonPressed

    function resizeTo(target) {
        resize.stop();
        resize.to = target;
        resize.start();
    }

    objectName: buttonState.Tab.toLowerCase() + "Tab"
    width: defaultButtonSize + (targetButtonSize - defaultButtonSize) * growth
    enabled: buttonState.IsAvailable && (isCurrent || !resize.running)
    onIsCurrentChanged: {
        if (!isCurrent && growth > 0) {
            resizeTo(0);
        } else if (isCurrent && !(resize.running && resize.to === 1)) {
            // Chosen by something other than a tap.
            resize.stop();
            growth = 1;
        }
    }
    onTapped: {
        if (!selected) {
            resizeTo(1);
            navigationButtonPressed();
        }
    }
    Component.onCompleted: growth = isCurrent ? 1 : 0

    NumberAnimation {
        id: resize

        target: root
        property: "growth"
        duration: root.animationDuration
        easing.type: Easing.InOutSine
    }
    Slab {
        y: -Theme.gapSmall * root.growth
        width: parent.width
        height: parent.height + 2 * Theme.radius
        color: Theme.teal
        glossy: true
        visible: root.isCurrent
    }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30 - 56 * root.growth + (root.pressed ? Theme.gapTiny : 0)
        name: "tab_" + root.buttonState.Tab.toLowerCase()
        opacity: root.buttonState.IsAvailable ? 1 : 0.35
        scale: 0.82 + 0.18 * root.growth
        size: 144

        Badge {
            objectName: "notificationIndicator"
            y: 0
            marked: root.buttonState.NotificationEnabled

            transform: Scale {
                origin.x: Theme.gap
                origin.y: Theme.gap
                xScale: 1 + pulse.offset
                yScale: xScale
            }
        }
    }
    Punch {
        id: pulse

        duration: 1200
        loops: Animation.Infinite
        running: root.buttonState.NotificationEnabled
        strength: 0.4
        vibrato: 0
    }
    DisplayText {
        objectName: "navigationTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 116
        width: root.targetButtonSize - Theme.gap
        scale: root.growth
        size: Theme.fontBody
        text: root.buttonState.Title
        visible: root.growth > 0
    }
}

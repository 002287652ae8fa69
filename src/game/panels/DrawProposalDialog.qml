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
        showing.restart();
    }
    function hide() {
        showing.stop();
        enabled = false;
        hiding.restart();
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
    SequentialAnimation {
        id: showing

        onFinished: root.enabled = true

        Slide {
            target: root
            to: root.popPosition
            time: 200
        }
        Slide {
            target: root
            to: root.showPosition
            time: 250
        }
    }
    SequentialAnimation {
        id: hiding

        Slide {
            target: root
            to: root.popPosition
            time: 250
        }
        Slide {
            target: root
            alpha: 0
            to: root.hidePosition
            time: 200
        }
    }

    component Slide: ParallelAnimation {
        id: slide

        property Item target
        property real to
        property real alpha: 1
        property int time

        NumberAnimation {
            target: slide.target
            property: "elevation"
            to: slide.to
            duration: slide.time
            easing.type: Easing.InOutSine
        }
        NumberAnimation {
            target: slide.target
            property: "opacity"
            to: slide.alpha
            duration: slide.time
            easing.type: Easing.InOutSine
        }
    }
}

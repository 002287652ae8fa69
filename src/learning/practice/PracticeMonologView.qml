import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The king, who walks in and explains each move in a speech bubble.
Item {
    id: root

    required property var monolog
    readonly property int kingDefaultPos: 270
    readonly property int kingTravelDuration: 800
    readonly property int bubbleFadeDuration: 250

    signal next
    signal previous

    Picture {
        id: king

        // Of his right edge.
        property real position: -width

        x: position - width
        y: 110
        width: 256
        height: 384
        source: "book/king"
    }
    CardButton {
        id: bubble

        x: 300
        y: Theme.gap
        width: parent.width - x - Theme.gap
        height: 460
        opacity: 0
        enabled: root.monolog.NextButtonInteractable

        onTapped: root.next()

        Picture {
            anchors.right: parent.left
            anchors.rightMargin: -9
            y: 220
            width: 56
            height: 70
            source: "book/bubble_tail"
        }
        BodyText {
            objectName: "monologText"
            anchors.fill: parent
            anchors.margins: Theme.gap + Theme.gapTiny
            verticalAlignment: Text.AlignVCenter
            shrinks: true
            text: root.monolog.MonologTexts[root.monolog.MonologTextIndex] ?? ""
        }
    }
    GameButton {
        objectName: "previousTextButton"
        visible: root.monolog.PreviousStepButtonAvailable
        x: Theme.gap
        y: nextButton.y
        width: 400
        enabled: root.monolog.PreviousButtonInteractable
        color: Theme.teal
        text: Texts.get("previous_step")

        onClicked: root.previous()
    }
    GameButton {
        id: nextButton

        objectName: "nextTextButton"
        anchors.right: bubble.right
        anchors.top: bubble.bottom
        anchors.topMargin: Theme.gap
        width: 590
        enabled: root.monolog.NextButtonInteractable
        text: Texts.get("tap_to_continue")

        onClicked: root.next()
    }
    SequentialAnimation {
        running: true

        NumberAnimation {
            target: king
            property: "position"
            to: root.kingDefaultPos
            duration: root.kingTravelDuration
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: bubble
            property: "opacity"
            to: 1
            duration: root.bubbleFadeDuration
        }
    }
}

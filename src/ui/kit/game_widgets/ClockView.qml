import QtQuick
import Chess.Ui.Framework

// A player's clock. It glows while `runningOut`, and pulses `disconnectedText` while there is one.
Item {
    id: root

    property alias text: time.text
    property bool dim: false
    property bool runningOut: false
    property bool shown: true
    property string disconnectedText

    function shake() {
        shaking.restart();
    }

    implicitWidth: 280
    implicitHeight: 108

    Punch {
        id: shaking

        duration: 300
        strength: 20
        vibrato: 20
    }
    Item {
        x: shaking.offset
        width: parent.width
        height: parent.height
        opacity: root.shown ? 1 : 0

        Behavior on opacity  {
            NumberAnimation {
                duration: 200
            }
        }

        Rectangle {
            objectName: "clockGlow"
            anchors.fill: parent
            anchors.margins: -12
            color: Theme.red
            opacity: root.dim ? 0.35 : 0.85
            radius: Theme.radius + 12
            visible: root.runningOut
        }
        Slab {
            anchors.fill: parent
            color: root.dim ? Theme.deep : Theme.ivory
            lip: 8

            Behavior on color  {
                ColorAnimation {
                    duration: 200
                }
            }

            Icon {
                id: dial

                x: Theme.gapSmall
                anchors.verticalCenter: parent.verticalCenter
                name: "clock"
                opacity: root.dim ? 0.5 : 1
                size: parent.height * 0.76
            }
            LineText {
                id: time

                objectName: "clockText"
                anchors.fill: parent
                anchors.leftMargin: dial.x + dial.width
                anchors.rightMargin: Theme.gapTiny
                centered: true
                danger: root.runningOut
                muted: root.dim
                size: Theme.fontHeading
            }
        }
    }
    Tag {
        objectName: "disconnectedText"
        anchors.right: parent.right
        y: parent.height - Theme.gapTiny
        color: Theme.red
        text: root.disconnectedText
        visible: root.disconnectedText !== ""

        FadeAnimation {
            fadeInDuration: 750
            fadeOutDuration: 750
        }
    }
}

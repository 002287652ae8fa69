import QtQuick
import Chess.Ui.Framework

// A player's clock. It glows while `runningOut`, and pulses `disconnectedText` while there is one. Dimmed,
// the clock and its glow are seen in `dimColor`.
Item {
    id: root

    property alias text: time.text
    property bool dim: false
    property color dimColor: Qt.rgba(96 / 255, 78 / 255, 78 / 255, 1)
    // Whether dimming also darkens the plate and mutes the time.
    property bool dimsPlate: true
    property real dimmedTextOpacity: 1
    property int fadeEasing: Easing.Linear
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
        objectName: "clockFace"
        x: shaking.offset
        width: parent.width
        height: parent.height
        opacity: root.shown ? 1 : 0

        Behavior on opacity  {
            NumberAnimation {
                duration: 200
                easing.type: root.fadeEasing
            }
        }

        Rectangle {
            objectName: "clockGlow"
            anchors.fill: parent
            anchors.margins: -12
            color: root.dim ? Qt.rgba(Theme.red.r * root.dimColor.r, Theme.red.g * root.dimColor.g, Theme.red.b * root.dimColor.b, 1) : Theme.red
            opacity: root.dim && root.dimsPlate ? 0.35 : 0.85
            radius: Theme.radius + 12
            visible: root.runningOut

            Behavior on color  {
                ColorAnimation {
                    duration: 200
                }
            }
        }
        Slab {
            anchors.fill: parent
            color: root.dim && root.dimsPlate ? Theme.deep : Theme.ivory
            lip: 8

            Behavior on color  {
                ColorAnimation {
                    duration: 200
                }
            }

            Icon {
                id: dial

                objectName: "clockDial"
                x: Theme.gapSmall
                anchors.verticalCenter: parent.verticalCenter
                name: "clock"
                opacity: root.dim && root.dimsPlate ? 0.5 : 1
                size: parent.height * 0.76

                // Fading the clock seen in the dim colour in over it changes its colours gradually.
                Icon {
                    objectName: "dimmedDial"
                    name: parent.name
                    opacity: root.dim ? 1 : 0
                    shade: root.dimColor
                    size: parent.size
                    visible: opacity > 0

                    Behavior on opacity  {
                        NumberAnimation {
                            duration: 200
                        }
                    }
                }
            }
            LineText {
                id: time

                objectName: "clockText"
                anchors.fill: parent
                anchors.leftMargin: dial.x + dial.width
                anchors.rightMargin: Theme.gapTiny
                centered: true
                danger: root.runningOut
                muted: root.dim && root.dimsPlate
                opacity: root.dim ? root.dimmedTextOpacity : 1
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

import QtQuick
import Chess.Ui.Framework

// A won avatar that moves: its figure breathes, sways or hops on its still backdrop, or sparkles shine around it.
Item {
    id: root

    property int avatarId
    // "breathe", "sway", "hop" or "shine".
    property string motion
    readonly property bool playing: motions.running

    // From the start.
    function play() {
        motions.stop();
        bend.angle = 0;
        stretch.yScale = 1;
        lift.y = 0;
        glints.phase = 0;
        motions.start();
    }

    function stop() {
        motions.stop();
    }

    implicitWidth: 128
    implicitHeight: 128
    clip: true
    onVisibleChanged: visible ? play() : stop()
    Component.onDestruction: motions.stop()

    Picture {
        anchors.fill: parent
        source: "avatars/moving/" + root.avatarId + "_back"
    }
    Picture {
        objectName: "figure"
        anchors.fill: parent
        source: "avatars/moving/" + root.avatarId + "_figure"
        transform: [
            Scale {
                id: stretch

                origin.x: root.width / 2
                origin.y: root.height
            },
            Rotation {
                id: bend

                origin.x: root.width / 2
                origin.y: root.height * 1.1
            },
            Translate {
                id: lift
            }
        ]
    }
    Repeater {
        model: root.motion === "shine" ? [[0.16, 0.2, 0], [0.84, 0.3, 0.5], [0.78, 0.8, 0.25]] : []

        Icon {
            required property var modelData
            readonly property real wave: Math.max(0, Math.sin(2 * Math.PI * (glints.phase - modelData[2])))

            x: root.width * modelData[0] - width / 2
            y: root.height * modelData[1] - height / 2
            name: "sparkle"
            size: root.width * 0.2
            scale: wave
            opacity: wave
        }
    }
    QtObject {
        id: glints

        property real phase: 0
    }
    SequentialAnimation {
        id: motions

        loops: Animation.Infinite

        ParallelAnimation {
            NumberAnimation {
                target: stretch
                property: "yScale"
                to: root.motion === "breathe" ? 1.035 : 1
                duration: 1400
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                target: bend
                property: "angle"
                to: root.motion === "sway" ? 3 : 0
                duration: 1400
                easing.type: Easing.InOutSine
            }
            // A hop up and a bouncing landing, once a round.
            SequentialAnimation {
                NumberAnimation {
                    target: lift
                    property: "y"
                    to: root.motion === "hop" ? -root.height * 0.06 : 0
                    duration: 220
                    easing.type: Easing.OutQuad
                }
                NumberAnimation {
                    target: lift
                    property: "y"
                    to: 0
                    duration: 380
                    easing.type: Easing.OutBounce
                }
            }
            NumberAnimation {
                target: glints
                property: "phase"
                from: 0
                to: 0.5
                duration: 1400
            }
        }
        ParallelAnimation {
            NumberAnimation {
                target: stretch
                property: "yScale"
                to: 1
                duration: 1400
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                target: bend
                property: "angle"
                to: root.motion === "sway" ? -3 : 0
                duration: 1400
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                target: glints
                property: "phase"
                to: 1
                duration: 1400
            }
        }
    }
}

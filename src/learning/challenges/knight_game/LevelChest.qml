import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The end of a level. Once visible, its chest shines, leaves the bar for the middle of the screen, and opens.
Item {
    id: root

    required property Item restingPlace
    readonly property int raysTime: 500
    readonly property real raysScale: 1.2
    readonly property point dip: Qt.point(20, 50)
    readonly property real centreScale: 3.2
    property point _start
    property real _dipped: 0
    property real _travelled: 0
    property bool _isOpen: false

    signal opened

    InputBlocker {
    }
    Rectangle {
        id: scrim

        anchors.fill: parent
        color: Theme.scrim
        opacity: 0
    }
    Item {
        id: holder

        x: (root._start.x + root.dip.x * root._dipped) * (1 - root._travelled) + root.width / 2 * root._travelled
        y: (root._start.y + root.dip.y * root._dipped) * (1 - root._travelled) + root.height / 2 * root._travelled
        visible: scrim.opacity > 0

        Rays {
            id: rays

            anchors.centerIn: parent
            opacity: 0
            size: root._isOpen ? 1200 : 420
        }
        Item {
            id: chest

            Icon {
                objectName: "levelChest"
                anchors.centerIn: parent
                name: root._isOpen ? "chest_gold_open" : "chest_gold"
                // Drawn for its size in the middle.
                scale: 1 / root.centreScale
                size: root.restingPlace.width * root.centreScale
            }
        }
        DisplayText {
            objectName: "levelCompleteText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -440
            width: Theme.popupWidth
            color: Theme.gold
            size: Theme.fontHuge
            text: Texts.get("challenge_level_completed")
            visible: root._isOpen
        }
    }
    Confetti {
        id: confetti
    }
    SequentialAnimation {
        running: root.visible

        // Until the screen has been laid out.
        Delay {
            time: Theme.instant
        }
        ScriptAction {
            script: root._start = root.mapFromItem(root.restingPlace, root.restingPlace.width / 2, root.restingPlace.height / 2)
        }
        ParallelAnimation {
            FadeTo {
                targets: [rays, scrim]
                to: 1
                duration: root.raysTime
            }
            ScaleTo {
                target: chest
                to: root.raysScale
                duration: root.raysTime
            }
        }
        ParallelAnimation {
            FadeTo {
                target: rays
                to: 0
                duration: root.raysTime
            }
            ScaleTo {
                target: chest
                to: 1 / root.raysScale
                duration: root.raysTime
            }
        }
        NumberAnimation {
            target: root
            property: "_dipped"
            to: 1
            duration: 300
        }
        ParallelAnimation {
            NumberAnimation {
                target: root
                property: "_travelled"
                to: 1
                duration: 700
                easing.type: Easing.OutQuad
            }
            ScaleTo {
                target: chest
                to: root.centreScale
                duration: 700
            }
        }
        RotationAnimation {
            target: chest
            from: 14
            to: 0
            duration: Theme.slow
            easing.type: Easing.OutElastic
        }
        ScriptAction {
            script: {
                root._isOpen = true;
                confetti.burst();
                Stage.playSound("chest_open");
            }
        }
        FadeTo {
            target: rays
            to: 1
            duration: Theme.slow
        }
        ScriptAction {
            script: root.opened()
        }
    }
}

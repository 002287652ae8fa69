import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// One side of the game: its portrait, its king and its name. It lights up while that side has the turn.
Item {
    id: root

    property alias portrait: picture.name
    property alias king: king.name
    property alias name: nameText.text
    property alias turnText: turnLine.text
    property bool hasTurn: false
    property bool isThinking: false

    implicitWidth: 560
    implicitHeight: 190

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall + Theme.gapTiny
        anchors.rightMargin: 0
        border.color: root.hasTurn ? Theme.gold : Theme.ink
        border.width: Theme.outline
        color: Theme.night
        radius: Theme.radius

        Behavior on border.color  {
            ColorAnimation {
                duration: Theme.normal
            }
        }
    }

    Slab {
        id: frame

        width: height - lip
        height: parent.height
        color: root.hasTurn ? Theme.gold : Theme.sand
        lip: 10
        radius: 34

        Behavior on color  {
            ColorAnimation {
                duration: Theme.normal
            }
        }

        Icon {
            id: picture

            anchors.centerIn: parent
            size: parent.width - Theme.gapSmall
        }
    }

    Rectangle {
        x: frame.width - width * 0.62
        y: frame.height - height * 0.92
        width: 72
        height: width
        border.color: Theme.ink
        border.width: Theme.outline - 1
        color: Theme.sand
        radius: width / 2

        Icon {
            id: king

            anchors.centerIn: parent
            size: 58
        }
    }

    Column {
        x: frame.width + Theme.gap + Theme.gapTiny
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - Theme.gap

        LineText {
            id: nameText

            objectName: "seatName"
            width: parent.width
            size: Theme.fontButton - 4
        }

        Item {
            width: parent.width
            height: root.hasTurn ? 48 : 0
            clip: true

            Behavior on height  {
                NumberAnimation {
                    duration: Theme.quick
                }
            }

            LineText {
                id: turnLine

                width: parent.width
                color: Theme.gold
                size: Theme.fontBody - 4
            }

            CPUThinkAnimation {
                objectName: "thinking"
                y: Theme.gapTiny
                isAnimating: root.isThinking
                visible: isAnimating
            }
        }
    }
}

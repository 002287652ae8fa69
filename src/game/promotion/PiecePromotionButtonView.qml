import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// One of the pieces that a pawn may become.
TapArea {
    id: root

    property string picture
    property bool selected

    implicitWidth: 186
    implicitHeight: 210
    scale: selected ? 1.1 : 1
    sound: "piece_select"

    Behavior on scale  {
        NumberAnimation {
            duration: 200
        }
    }

    Slab {
        anchors.fill: parent
        color: root.selected ? Theme.gold : Theme.sand
        radius: Theme.radiusSmall
        sunk: root.pressed

        Behavior on color  {
            ColorAnimation {
                duration: 200
            }
        }

        Icon {
            anchors.centerIn: parent
            name: root.picture
            size: parent.width * 0.94
        }
    }
}

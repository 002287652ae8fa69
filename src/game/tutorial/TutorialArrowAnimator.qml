import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// An arrow that bobs towards the middle of its bottom edge, about which it also turns.
Item {
    id: root

    readonly property int travel: 30
    readonly property int legTime: 400

    implicitWidth: picture.size
    implicitHeight: picture.size + travel
    transformOrigin: Item.Bottom

    Icon {
        id: picture

        name: "tutorial/arrow"
        size: 120
    }

    SequentialAnimation {
        loops: Animation.Infinite
        running: root.visible

        Leg {
            to: root.travel
        }

        Leg {
            to: 0
        }
    }

    component Leg: NumberAnimation {
        target: picture
        property: "y"
        duration: root.legTime
        easing.type: Easing.InOutSine
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// An arrow that bobs towards the middle of its bottom edge, about which it also turns. Each time it shows it
// starts at that edge, by its target, and first draws back.
Item {
    id: root

    readonly property int travel: 30
    readonly property int legTime: 400

    implicitWidth: picture.size
    implicitHeight: picture.size + travel
    transformOrigin: Item.Bottom

    Icon {
        id: picture

        y: root.travel
        name: "tutorial/arrow"
        size: 120
    }

    SequentialAnimation {
        loops: Animation.Infinite
        running: root.visible

        PropertyAction {
            target: picture
            property: "y"
            value: root.travel
        }

        Leg {
            to: 0
        }

        Leg {
            to: root.travel
        }
    }

    component Leg: NumberAnimation {
        target: picture
        property: "y"
        duration: root.legTime
        easing.type: Easing.InOutSine
    }
}

import QtQuick
import Chess.Ui.Framework

// A card or list row that can be tapped. Children lie on its face; `highlighted` marks the player's own or the chosen.
TapArea {
    id: root

    default property alias content: slab.content
    property color color: highlighted ? Theme.highlight : Theme.ivory
    property bool highlighted: false
    property alias radius: slab.radius
    property alias glossy: slab.glossy
    property int badgeCount: 0
    property bool badgeMarked: false

    implicitHeight: Theme.rowHeight

    Slab {
        id: slab

        anchors.fill: parent
        color: root.color
        lip: 10
        sunk: root.pressed
    }
    // Few cards ever show a badge, and a list makes many cards: one is made the first time it is wanted, and
    // kept, so that it can still shrink away.
    KeptLoader {
        wanted: root.badgeCount > 0 || root.badgeMarked

        sourceComponent: Badge {
            parent: root
            count: root.badgeCount
            marked: root.badgeMarked
        }
    }
}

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
    property alias badgeCount: badge.count
    property alias badgeMarked: badge.marked

    implicitHeight: Theme.rowHeight

    Slab {
        id: slab

        anchors.fill: parent
        color: root.color
        lip: 10
        sunk: root.pressed
    }
    Badge {
        id: badge
    }
}

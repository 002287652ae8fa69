import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The logos of rooms. Its `items` are room ids.
ViewPager {
    id: root

    // A room was tapped; the pager turns to it by itself.
    signal roomClick(string roomId)

    // Relative speeds of a turn by the arrows and of any other.
    readonly property real buttonScrollSpeed: 40
    readonly property real defaultScrollSpeed: 15

    arrowMoveDuration: Theme.normal * defaultScrollSpeed / buttonScrollSpeed
    arrowMoveHold: 100
    implicitHeight: 240
    pageWidth: 240
    startingScreen: Array.from(items).indexOf("pawn-blitz")

    delegate: PagerCell {
        id: cell

        objectName: "room_" + item
        deselectedScale: 0.6
        onTapped: root.roomClick(item)

        Icon {
            anchors.centerIn: parent
            name: Pictures.roomLogo(cell.item)
            size: root.pageWidth
        }
    }
}

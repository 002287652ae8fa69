import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The logos of rooms. Its `items` are room ids.
ViewPager {
    id: root

    // A room was tapped; the pager turns to it by itself.
    signal roomClick(string roomId)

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

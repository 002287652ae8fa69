import QtQuick
import Chess.Ui.Framework

// The rooms of quick games. Its `items` are `RoomCellViewState`s.
ViewPager {
    id: root

    signal playRoom(string roomId)

    implicitHeight: 1180
    arrowsVisible: true
    pageWidth: 760
    spacing: -120

    delegate: PagerCell {
        id: cell

        objectName: "room_" + item.Id
        deselectedOpacity: 0.25
        deselectedScale: 0.55
        overshootScale: 1.1
        scaleChangeTime: 350

        RoomCellView {
            anchors.centerIn: parent
            enabled: cell.selected
            room: cell.item
            onPlayClicked: root.playRoom(room.Id)
        }
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Two tabs over the room for their areas, which are the children.
Item {
    default property alias areas: room.data
    property alias tabs: header.tabs
    property alias currentIndex: header.currentIndex

    signal selected(int index)

    anchors.fill: parent

    TabButtonsGroup {
        id: header

        width: parent.width
        onSelected: index => parent.selected(index)
    }
    Item {
        id: room

        anchors.fill: parent
        anchors.topMargin: header.height + Theme.gap
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A marker of a timeline, with its text on the side away from the bar.
TapArea {
    id: root

    property alias icon: picture.name
    property alias text: label.text
    property bool above: true
    property bool selected: false

    z: selected ? 1 : 0
    width: 80
    height: 80
    opacity: selected ? 1 : 0.5

    Rectangle {
        anchors.fill: parent
        color: Theme.highlight
        radius: width / 2
        visible: root.selected
    }
    Icon {
        id: picture

        anchors.centerIn: parent
        size: 68
    }
    LineText {
        id: label

        y: root.above ? -height : root.height
        width: root.width
        height: 36
        centered: true
        size: Theme.fontCaption
    }
}

import QtQuick
import Chess.Ui.Framework

// A small coloured label stuck on something: "Free", "New", "-50%".
Rectangle {
    property alias text: label.text
    property alias size: label.size
    property alias textColor: label.color

    implicitWidth: Math.max(height, label.implicitWidth + size)
    implicitHeight: size * 1.75
    border.color: Theme.ink
    border.width: Theme.outline - 1
    color: Theme.amber
    radius: height / 2

    DisplayText {
        id: label

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        size: Theme.fontCaption
    }
}

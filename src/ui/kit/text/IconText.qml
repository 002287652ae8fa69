import QtQuick
import Chess.Ui.Framework

// An icon and a short text side by side: an amount of gold, a rating, a time.
Row {
    id: root

    property string icon
    property alias text: label.text
    property alias size: label.size
    property alias color: label.color

    spacing: size / 4

    Icon {
        objectName: "icon"
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: root.size * 1.4
        visible: root.icon !== ""
    }
    LineText {
        id: label

        anchors.verticalCenter: parent.verticalCenter
    }
}

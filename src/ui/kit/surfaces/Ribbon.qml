import QtQuick
import Chess.Ui.Framework

// A title on a banner with two tails.
Item {
    id: root

    property alias text: label.text
    property color color: Theme.teal
    readonly property real tailWidth: 76

    implicitWidth: 720
    implicitHeight: 132

    Repeater {
        model: 2

        Picture {
            required property int index

            x: index * (root.width - width)
            y: root.height * 0.3
            width: 128
            height: 112
            rotation: 180 * index
            source: "kit/ribbon_tail_face"
            tint: Qt.darker(root.color, 1.25)

            Picture {
                anchors.fill: parent
                source: "kit/ribbon_tail_contour"
            }
        }
    }
    Slab {
        x: root.tailWidth
        width: root.width - 2 * x
        height: root.height
        color: root.color
        lip: 0
        radius: Theme.gapSmall

        Rectangle {
            anchors.fill: parent
            anchors.margins: 10
            border.color: Theme.gloss
            border.width: 4
            color: "transparent"
            radius: Theme.gapTiny
        }
        DisplayText {
            id: label

            objectName: "titleText"
            anchors.fill: parent
            anchors.margins: Theme.gapTiny
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            anchors.topMargin: 0
            shrinks: true
            size: Theme.fontTitle - 4
            wrapMode: Text.WordWrap
        }
    }
}

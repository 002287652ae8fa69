import QtQuick
import Chess.Ui.Framework

// A title on a banner with two tails.
Item {
    id: root

    property alias text: label.text
    property color color: Theme.teal
    readonly property real tailWidth: 64

    implicitWidth: 720
    implicitHeight: 136

    Repeater {
        model: 2

        Rectangle {
            required property int index

            x: index * (root.width - width)
            y: root.height * 0.24
            width: root.tailWidth * 2
            height: root.height * 0.8
            antialiasing: true
            border.color: Theme.ink
            border.width: Theme.outline
            color: Theme.shaded(root.color)
            radius: Theme.gapSmall
            rotation: index ? 9 : -9
        }
    }
    Slab {
        x: root.tailWidth
        width: root.width - 2 * x
        height: root.height
        color: root.color
        glossy: true
        lip: 10
        radius: Theme.radiusSmall + Theme.outline

        DisplayText {
            id: label

            objectName: "titleText"
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            anchors.bottomMargin: 4
            lineHeight: lineCount > 1 ? 0.85 : 1
            size: Theme.fontTitle - 4
            wrapMode: Text.WordWrap
        }
    }
}

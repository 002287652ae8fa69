import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The rim of a board in its skin's colours, with the names of the files and ranks.
Item {
    id: root

    property var skin
    property int size: 8
    property real thickness
    property bool isTurned
    property bool hasCoordinates
    readonly property real squareSize: (width - 2 * thickness) / size
    readonly property real radius: thickness * 0.7
    readonly property real lip: thickness * 0.35

    Rectangle {
        y: root.lip + Theme.gapTiny
        width: root.width
        height: root.height
        color: Theme.shadow
        radius: root.radius
    }
    Rectangle {
        width: root.width
        height: root.height + root.lip
        border.color: Theme.ink
        border.width: Theme.outline - 1
        color: root.skin?.FrameShade ?? Theme.deep
        radius: root.radius
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.outline - 1
        anchors.bottomMargin: 0
        border.color: root.skin?.FrameLight ?? Theme.deep
        border.width: 2
        color: root.skin?.Frame ?? Theme.deep
        radius: root.radius - Theme.outline
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: root.thickness - 3
        color: root.skin?.FrameShade ?? Theme.deep
        radius: 3
    }
    Repeater {
        model: root.hasCoordinates ? 2 * root.size : 0

        Text {
            required property int index
            readonly property bool isFile: index < root.size
            readonly property int step: index % root.size
            readonly property real along: root.thickness + (step + 0.5) * root.squareSize - width / 2

            x: isFile ? along : 1
            y: isFile ? root.height - height - 2 : along
            width: root.thickness
            height: width
            color: root.skin?.FrameText ?? Theme.ivory
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(1, root.thickness * 0.68)
            font.weight: Font.ExtraBold
            horizontalAlignment: Text.AlignHCenter
            text: isFile ? String.fromCharCode(97 + (root.isTurned ? root.size - 1 - step : step)) : root.isTurned ? step + 1 : root.size - step
            verticalAlignment: Text.AlignVCenter
        }
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// An arrow between two points given in squares. Only its shaft stretches; its tail and head keep their shape.
Item {
    id: root

    property point origin
    property point target
    property string source
    property real squareSize
    // The measures of the pictures, which point right.
    readonly property size natural: Qt.size(256, 80)
    readonly property int tail: 32
    readonly property int head: 80
    readonly property real unit: height / natural.height
    readonly property real shaftLength: Math.max(0, width - (tail + head) * unit)
    readonly property real shaftUnit: shaftLength / (natural.width - tail - head)

    x: (origin.x + target.x) / 2 * squareSize - width / 2
    y: (origin.y + target.y) / 2 * squareSize - height / 2
    width: Math.hypot(target.x - origin.x, target.y - origin.y) * squareSize
    height: squareSize * 0.6
    layer.enabled: visible
    layer.smooth: true
    opacity: 0.88
    rotation: Math.atan2(target.y - origin.y, target.x - origin.x) * 180 / Math.PI
    visible: source !== "" && width > 0

    Slice {
        x: root.tail * root.unit - 1
        width: root.shaftLength + 2
        start: root.tail
        stretch: root.shaftUnit
    }
    Slice {
        width: root.tail * root.unit
    }
    Slice {
        x: root.width - width
        width: root.head * root.unit
        start: root.natural.width - root.head
    }

    component Slice: Item {
        id: slice

        property real start: 0
        property real stretch: parent.unit

        height: parent.height
        clip: true

        Picture {
            x: -slice.start * slice.stretch
            width: slice.parent.natural.width * slice.stretch
            height: slice.height
            fillMode: Picture.Stretch
            source: slice.parent.source
        }
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A ring and a scatter of the skin's particles where a piece was taken. It removes itself.
Item {
    id: root

    property point place
    property real squareSize
    property string particle
    property color color
    property real progress: 0
    readonly property int count: 10

    objectName: "captureBurst"
    x: place.x * squareSize
    y: place.y * squareSize

    NumberAnimation on progress  {
        to: 1
        duration: Theme.slow
        easing.type: Easing.OutCubic

        onFinished: root.destroy()
    }

    Rectangle {
        anchors.centerIn: parent
        width: root.squareSize * (0.6 + root.progress)
        height: width
        border.color: root.color
        border.width: root.squareSize * 0.16 * (1 - root.progress)
        color: "transparent"
        opacity: 1 - root.progress
        radius: width / 2
    }
    Repeater {
        model: root.count

        Picture {
            required property int index
            readonly property real angle: 2 * Math.PI * (index + 0.3) / root.count
            readonly property real reach: root.squareSize * (0.25 + root.progress * (index % 2 ? 0.55 : 0.85))

            x: Math.cos(angle) * reach - width / 2
            y: Math.sin(angle) * reach - height / 2
            width: root.squareSize * (index % 2 ? 0.26 : 0.36)
            height: width
            opacity: Math.min(1, 6 * (1 - root.progress))
            rotation: index * 47 + root.progress * 160
            scale: 1 - root.progress * 0.4
            source: root.particle
        }
    }
}

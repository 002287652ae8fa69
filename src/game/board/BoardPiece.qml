import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// One row of a board's `PieceList`.
Item {
    id: root

    required property string picture
    required property point place
    required property real size
    required property bool isRaised
    required property bool isPulsing
    property real squareSize
    // A dragged piece is drawn anew at its size; lesser changes only scale the picture.
    readonly property bool isDragged: size > 1.5
    property real swell: 0

    x: place.x * squareSize
    y: place.y * squareSize

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.squareSize * 0.38 * root.size
        width: root.squareSize * 1.1
        height: width * 0.4
        fillMode: Picture.Stretch
        scale: root.size
        source: "markers/drag_shadow"
        // Lifted off the board while it is larger than at rest: held or in flight. A piece at rest may be raised
        // too, which only draws it over its neighbours.
        visible: root.isRaised && root.size > 1
    }
    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.swell * root.squareSize * 0.04
        width: root.squareSize * (root.isDragged ? root.size : 1)
        height: width
        scale: root.isDragged ? 1 : root.size * (1 + root.swell * 0.1)
        source: root.picture
        visible: root.size > 0
    }
    // It comes to rest lifted, so that a screen on which the player thinks draws no frames.
    SequentialAnimation {
        loops: 5
        running: root.isPulsing

        NumberAnimation {
            target: root
            property: "swell"
            to: 1.2
            duration: Theme.normal
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: root
            property: "swell"
            to: 0.6
            duration: Theme.slow
            easing.type: Easing.InOutSine
        }
    }
    NumberAnimation on swell  {
        to: 0
        duration: Theme.instant
        running: !root.isPulsing && root.swell !== 0
    }
}

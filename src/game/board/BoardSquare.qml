import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// One square of a board, with what lies on it and its mark.
Rectangle {
    id: root

    property point place
    property real squareSize
    property string fieldPicture
    property string mark
    property bool isOverPieces
    // Where a mark goes that covers the pieces; it shares the square's coordinates.
    property Item markLayer

    x: (place.x - 0.5) * squareSize
    y: (place.y - 0.5) * squareSize
    width: squareSize
    height: squareSize

    onMarkChanged: {
        if (mark !== "")
            entrance.restart();
    }

    Icon {
        anchors.centerIn: parent
        name: root.fieldPicture
        size: root.squareSize * 0.8
    }
    Picture {
        id: paint

        property real growth: 1

        parent: root.isOverPieces ? root.markLayer : root
        x: root.isOverPieces ? root.x : 0
        y: root.isOverPieces ? root.y : 0
        width: root.width
        height: root.height
        scale: root.isOverPieces ? growth : 1
        source: root.mark
    }
    NumberAnimation {
        id: entrance

        target: paint
        property: "growth"
        from: 0.6
        to: 1
        duration: Theme.quick
        easing.type: Easing.OutBack
    }
}

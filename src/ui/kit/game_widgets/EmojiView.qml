import QtQuick
import Chess.Ui.Framework

// A player's speech bubble. A new emoji replaces the one on screen.
Item {
    id: root

    property bool pointsLeft: true
    readonly property bool isShown: stay.running

    function show(picture, displayTimeInSeconds) {
        emoji.name = picture;
        stay.time = displayTimeInSeconds * 1000;
        stay.restart();
        bubble.show();
    }

    implicitWidth: 190
    implicitHeight: 180

    Rest {
        id: stay

        onFinished: bubble.hide()
    }
    Pop {
        id: bubble

        objectName: "emojiBubble"
        anchors.fill: parent
        transformOrigin: root.pointsLeft ? Item.Left : Item.Right

        Rectangle {
            x: (root.pointsLeft ? 0 : parent.width) - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: width
            antialiasing: true
            border.color: Theme.ink
            border.width: Theme.outline
            color: Theme.ivory
            rotation: 45
        }
        Slab {
            anchors.fill: parent
            lip: 8
            radius: Theme.radiusLarge

            Icon {
                id: emoji

                anchors.centerIn: parent
                size: parent.height * 0.82
            }
        }
    }
}

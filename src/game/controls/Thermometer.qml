import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The evaluation bar. The player's colour fills it from the bottom; a positive deviation, up to 1, is bad for them.
Item {
    id: root

    property real deviation: 0
    property bool playsWhite: true
    readonly property int maxHeight: 480
    property real ownShare: (1 - Math.max(-1, Math.min(1, deviation))) / 2

    implicitWidth: 28
    implicitHeight: 2 * maxHeight

    Behavior on ownShare  {
        NumberAnimation {
            duration: 350
            easing.type: Easing.OutQuad
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -Theme.outline
        border.color: Theme.slate
        border.width: 2
        color: Theme.ink
        radius: Theme.gapTiny
    }
    Rectangle {
        objectName: "whiteBar"
        y: root.playsWhite ? root.height - height : 0
        width: root.width
        height: root.height * (root.playsWhite ? root.ownShare : 1 - root.ownShare)
        color: Theme.ivory
        radius: 3
    }
    Rectangle {
        anchors.centerIn: parent
        width: root.width
        height: 4
        color: Theme.amber
    }
}

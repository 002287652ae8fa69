import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A participant's avatar. The player's own stands out by a green frame.
Item {
    id: root

    property alias avatarId: avatar.avatarId
    property bool isPlayer: false
    property real size: 96

    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        border.color: Theme.ink
        border.width: Math.max(3, root.size / 28)
        color: root.isPlayer ? Theme.green : Theme.ivory
        radius: root.size * 0.2
    }
    AvatarView {
        id: avatar

        anchors.centerIn: parent
        size: root.size * (root.isPlayer ? 0.78 : 0.85)
    }
    Tag {
        objectName: "youTag"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.size - height * 0.5
        color: Theme.green
        size: Theme.fontSmallest + 2
        text: Texts.get("you")
        visible: root.isPlayer
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A famous player's portrait with the flag on its corner.
Rectangle {
    id: root

    property var avatar
    property real size: 112

    visible: !!avatar
    implicitWidth: size
    implicitHeight: size
    radius: size * 0.16
    color: Theme.ink

    Picture {
        anchors.fill: parent
        anchors.margins: Theme.outline
        source: root.avatar?.PlayerSprite ?? ""
    }
    Flag {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: -width / 4
        width: 24 + root.size * 0.24
        source: root.avatar?.FlagSprite ?? ""
    }
}

import QtQuick
import Chess.Ui.Framework

// A country's flag in a thin frame; invisible without one.
Rectangle {
    property alias source: picture.source
    property alias tint: picture.tint

    implicitWidth: 72
    implicitHeight: Math.round(width * 0.75)
    color: Theme.ink
    radius: width / 12
    visible: source !== ""

    Picture {
        id: picture

        anchors.fill: parent
        anchors.margins: Math.max(3, parent.width / 24)
        fillMode: Picture.Stretch
    }
}

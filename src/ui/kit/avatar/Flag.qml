import QtQuick
import Chess.Ui.Framework

// A country's flag in a thin frame; invisible without one.
Rectangle {
    property alias source: picture.source
    property alias tint: picture.tint

    implicitWidth: 72
    implicitHeight: Math.round(width * 0.72)
    color: Theme.ink
    radius: width / 12
    visible: source !== ""

    // The pictures are 320 × 240, of which the flag takes the middle 266 × 186.
    Picture {
        id: picture

        readonly property real frame: Math.max(3, parent.width / 24)

        anchors.centerIn: parent
        width: (parent.width - 2 * frame) * 320 / 266
        height: (parent.height - 2 * frame) * 240 / 186
        fillMode: Picture.Stretch
    }
}

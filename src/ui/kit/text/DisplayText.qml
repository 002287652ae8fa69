import QtQuick
import Chess.Ui.Framework

// Lettering with a thick dark contour, readable on anything: titles, buttons, rewards. Shrinks to its width.
Text {
    id: root

    property int size: Theme.fontTitle
    // For a text of fixed height: it shrinks to that too.
    property bool shrinks: false
    property color contourColor: Theme.ink
    readonly property real contourWidth: Math.max(3, fontInfo.pixelSize * 0.075)

    color: Theme.white
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: Font.ExtraBold
    fontSizeMode: shrinks ? Text.Fit : Text.HorizontalFit
    horizontalAlignment: Text.AlignHCenter
    minimumPixelSize: Math.min(size, Theme.fontSmallest)
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter

    // Qt's own outline is one pixel wide, so the contour is a ring of copies, lowered to cast a shadow.
    Repeater {
        id: ring

        model: 10

        Text {
            required property int index
            readonly property real angle: 2 * Math.PI * index / ring.count

            x: root.contourWidth * Math.sin(angle)
            y: root.contourWidth * (0.35 + 1.3 * Math.cos(angle))
            z: -1
            width: root.width
            height: root.height
            Accessible.ignored: true
            color: root.contourColor
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(1, root.fontInfo.pixelSize)
            font.weight: Font.ExtraBold
            horizontalAlignment: root.horizontalAlignment
            lineHeight: root.lineHeight
            text: root.text
            textFormat: Text.PlainText
            verticalAlignment: root.verticalAlignment
            wrapMode: root.wrapMode
        }
    }
}

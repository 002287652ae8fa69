import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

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
    ContourRing {
        color: root.contourColor
        thickness: root.contourWidth
    }
}

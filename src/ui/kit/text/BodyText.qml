import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

// Running text. Always plain; wraps once given a width.
// It is dark on cards and light on the backdrop by itself.
Text {
    property int size: Theme.fontBody
    property bool muted: false
    property bool danger: false
    property bool centered: false
    // For a text of fixed height: it shrinks rather than overflow. In a layout it would never wrap.
    property bool shrinks: false
    readonly property bool isOnLight: Theme.isOnLight(this)

    // Nested layouts can miss the new height of a text that wraps while they arrange it (Qt 6.4).
    function _remeasure() {
        for (let outer = parent; outer instanceof ColumnLayout || outer instanceof RowLayout || outer instanceof GridLayout; outer = outer.parent)
            outer.ensurePolished();
    }

    onLineCountChanged: Qt.callLater(_remeasure)

    color: {
        if (danger)
            return isOnLight ? Theme.dangerOnLight : Theme.dangerOnDark;
        if (muted)
            return isOnLight ? Theme.mutedOnLight : Theme.mutedOnDark;
        return isOnLight ? Theme.textOnLight : Theme.textOnDark;
    }
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: Font.DemiBold
    fontSizeMode: shrinks ? Text.Fit : Text.FixedSize
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    minimumPixelSize: Math.min(size, Theme.fontSmallest)
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// How many uses a button has left, or a plus sign that offers more.
Tag {
    property int value: 0
    property bool showsPlusSign: false
    readonly property int plusSignFontSize: 64

    implicitHeight: Theme.iconSmall + Theme.gapTiny
    color: value > 0 && !showsPlusSign ? Theme.green : Theme.slate
    opacity: enabled ? 1 : 0.5
    size: showsPlusSign ? plusSignFontSize : Theme.fontCaption
    text: showsPlusSign ? "+" : value
}

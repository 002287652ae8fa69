import QtQuick
import Chess.Ui.Framework

// A recess that groups things: sandy in a card, dark on the backdrop.
Rectangle {
    readonly property bool isLight: color.hslLightness > 0.72

    border.color: isLight ? Theme.shaded(Theme.ivory) : Theme.ink
    border.width: 3
    color: Theme.isOnLight(this) ? Theme.sand : Theme.night
    radius: Theme.radius
}

import QtQuick
import Chess.Ui.Framework

// A line between rows.
Rectangle {
    implicitHeight: 4
    color: Theme.isOnLight(this) ? Theme.sand : Theme.gloss
    radius: height / 2
}

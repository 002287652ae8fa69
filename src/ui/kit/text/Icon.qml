import QtQuick
import Chess.Ui.Framework

// A square picture: one of the game's icons by its name, or any other by its URL.
Picture {
    property string name
    property real size: Theme.icon

    width: size
    height: size
    source: Theme.iconUrl(name)
}

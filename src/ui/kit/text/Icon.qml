import QtQuick
import Chess.Ui.Framework

// A square picture: one of the game's icons by its name, or any other `Picture` source.
Picture {
    property string name
    property real size: Theme.icon

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    source: name === "" || name.includes("/") ? name : "icons/" + name
}

import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework

// A square picture: one of the game's icons by its name, or any other `Picture` source.
Picture {
    property string name
    property real size: Theme.icon

    Layout.preferredWidth: size
    Layout.preferredHeight: size
    width: size
    height: size
    source: name === "" || name.includes("/") ? name : "icons/" + name
}

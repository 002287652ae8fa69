import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Gold and energy, side by side.
Row {
    id: root

    property int gold
    property int energy
    property int size: Theme.fontBody

    spacing: Theme.gap

    IconText {
        icon: "gold"
        size: root.size
        text: root.gold
    }
    IconText {
        icon: "energy"
        size: root.size
        text: root.energy
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Gold, silver or bronze, for places 1 to 3.
Icon {
    property int place: 1
    property bool isOpen: false

    name: ["icons/chest_gold", "icons/chest_silver", "events/chest_bronze"][place - 1] + (isOpen ? "_open" : "")
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A rosette that says how much extra a pack gives, as the text has it: "16%", or "-17%" for less.
Icon {
    id: root

    property string text

    objectName: "bonusBadge"
    name: "shop/rosette"
    rotation: 10

    DisplayText {
        objectName: "bonusText"
        anchors.centerIn: parent
        width: root.size * 0.74
        size: root.size * 0.27
        text: root.text
    }
}

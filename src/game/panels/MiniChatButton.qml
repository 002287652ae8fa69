import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// An emote with its price, greyed while the money doesn't cover it.
CardButton {
    id: root

    property string icon
    property int price
    property int money
    readonly property bool isEnoughMoney: money >= price

    implicitWidth: 190
    implicitHeight: 190
    color: isEnoughMoney ? Theme.sand : Theme.slate

    Icon {
        anchors.centerIn: parent
        name: root.icon
        size: parent.height * 0.7
        tint: root.isEnoughMoney ? "transparent" : Qt.alpha(Theme.slate, 0.75)
    }
    Chip {
        objectName: "emotePrice"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height / 2
        icon: "gold"
        size: Theme.fontCaption
        text: root.price
        visible: root.price > 0
    }
}

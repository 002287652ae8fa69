import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// One skin of the picker: its sample, a label if it is free, and what a trial costs while it is locked.
PagerCell {
    id: root

    objectName: "skin_" + item.SkinId
    deselectedScale: 0.8

    Rectangle {
        anchors.centerIn: sample
        width: sample.width + Theme.gapSmall
        height: width
        color: Theme.gold
        opacity: 1 - shade.opacity
        radius: width * 0.18
    }
    Icon {
        id: sample

        anchors.centerIn: parent
        name: root.item.Icon
        size: parent.width - Theme.gapSmall
    }
    Icon {
        id: shade

        anchors.centerIn: parent
        name: root.item.Icon
        opacity: root.selected ? 0 : 1
        size: sample.size
        tint: Qt.alpha(Theme.night, 0.4)

        Behavior on opacity  {
            NumberAnimation {
                duration: root.scaleChangeTime
            }
        }
    }
    Icon {
        x: sample.x + sample.width - width * 0.85
        y: sample.y - height * 0.3
        name: "lock"
        visible: root.item.IsRibbonVisible
    }
    Tag {
        objectName: "freeLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: sample.y - height / 2
        color: Theme.green
        text: Texts.get("free")
        visible: root.item.IsFree
    }
    Tag {
        objectName: "tryRibbon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: sample.y + sample.height - height / 2
        text: Texts.get("try")
        visible: root.item.IsRibbonVisible && root.item.TryPrice === 0
    }
    Chip {
        objectName: "priceRibbon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: sample.y + sample.height - height / 2
        icon: "gold"
        size: Theme.fontCaption
        text: root.item.TryPrice
        visible: root.item.IsRibbonVisible && root.item.TryPrice > 0
    }
}

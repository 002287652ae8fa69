import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Once visible, a chest that waits, then opens in a burst while the gold fades in beside it.
Row {
    id: root

    property alias amount: gold.text
    property int delay
    property int fadeTime

    spacing: Theme.gap

    Icon {
        name: gold.opacity > 0 ? "chest_gold_open" : "chest_gold"
        size: Theme.iconLarge

        AnimateGoldParticles {
            visible: gold.opacity > 0
        }
    }
    IconText {
        id: gold

        objectName: "goldAmount"
        anchors.verticalCenter: parent.verticalCenter
        icon: "gold_pile"
        opacity: 0
        size: Theme.fontHuge
    }
    SequentialAnimation {
        running: root.visible

        Delay {
            time: root.delay
        }
        FadeTo {
            target: gold
            to: 1
            duration: root.fadeTime
        }
    }
}

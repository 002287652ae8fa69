import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A level's badge on the map. `level` is a `ChallengeLevelViewState`.
Item {
    id: root

    required property var level
    readonly property bool isOpen: level.State === "Playing" || level.State === "Finished"

    signal enterLevelButtonClick
    signal unlockButtonClick

    width: 220
    height: 220

    // What only some levels show is built only for them.
    Loader {
        anchors.centerIn: parent
        active: root.level.IsCurrent

        sourceComponent: Rays {
            size: 460
        }
    }
    TapArea {
        id: badge

        objectName: "enterLevelButton"
        anchors.fill: parent
        enabled: root.isOpen
        scale: pressed ? 0.93 : 1
        sound: "map_click_1"

        onTapped: root.enterLevelButtonClick()

        Picture {
            anchors.fill: parent
            source: "challenges/badge_" + (!root.isOpen ? "closed" : root.level.IsCurrent ? "current" : "active")
        }
        DisplayText {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.lip
            width: parent.width / 2
            size: 88
            text: root.level.LevelIdText
        }
        Icon {
            objectName: "levelMark"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            name: root.isOpen ? "check_green" : "lock"
            visible: root.level.State === "Finished" || root.level.State === "Lock"
        }
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -0.78 * 150
            active: root.level.IsCurrent

            sourceComponent: Icon {
                name: "challenges/knight"
                size: 150
            }
        }
    }
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: -Theme.gap
        active: root.level.State === "Playing"

        sourceComponent: Chip {
            objectName: "collectedShoes"
            icon: "challenges/shoe"
            text: root.level.CollectedShoesText
        }
    }
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: -Theme.gapLarge
        active: root.level.State === "Unlock"

        sourceComponent: GameButton {
            objectName: "unlockButton"
            width: 420
            color: root.level.HasEnoughShoes ? Theme.green : Theme.slate
            icon: root.level.IsShoeBadgeVisible ? "challenges/shoe" : "lock_open"
            shimmering: root.level.HasEnoughShoes
            text: root.level.AmountToUnlockText

            onClicked: root.unlockButtonClick()
        }
    }
}

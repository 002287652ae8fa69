import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// One box of the rewards list: a little stage whose curtains part when its turn comes.
Well {
    id: root

    required property var item
    // Whether a box that waits for a video may still get one.
    property bool isAdLoading: true
    // From 0 to 1.
    property real closure: item.State === "Hidden" ? 1 : 0

    signal claimed

    implicitHeight: 186
    radius: Theme.radiusSmall

    Behavior on closure  {
        NumberAnimation {
            duration: 900
            easing.type: Easing.InOutCubic
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap
        visible: root.closure < 1

        IconText {
            icon: "gold"
            opacity: root.item.State === "Claimed" ? 0.6 : 1
            size: Theme.fontHeading
            text: root.item.Gold
            visible: root.item.Gold > 0
        }

        IconText {
            icon: "energy"
            opacity: root.item.State === "Claimed" ? 0.6 : 1
            size: Theme.fontHeading
            text: root.item.Energy
            visible: root.item.Energy > 0
        }

        Item {
            Layout.fillWidth: true
        }

        GameButton {
            objectName: "claimButton"
            Layout.preferredWidth: 340
            text: Texts.get("free")
            visible: root.item.State === "Free"
            onClicked: root.claimed()
        }

        // Also there while the box is hidden, behind its curtains.
        RVButton {
            objectName: "claimButton"
            Layout.preferredWidth: 340
            isAdAvailable: root.item.State === "RVReady"
            isAdLoading: root.isAdLoading
            visible: root.item.State !== "Free" && root.item.State !== "Claimed"
            onClicked: root.claimed()
        }

        Icon {
            objectName: "claimedIcon"
            Layout.rightMargin: 105
            name: "check_green"
            size: Theme.touchSize
            visible: root.item.State === "Claimed"
        }
    }

    Repeater {
        model: 2

        Picture {
            required property int index

            x: root.width / 2 * index
            width: root.width / 2
            height: root.height
            fillMode: Picture.Stretch
            source: "shop/curtain"
            visible: root.closure > 0

            transform: Scale {
                origin.x: root.width / 2 * index
                xScale: root.closure
            }
        }
    }

    Icon {
        objectName: "lockIcon"
        anchors.centerIn: parent
        name: "lock"
        size: 110
        visible: root.item.State === "Hidden"
    }

    InputBlocker {
        visible: root.closure > 0
    }
}

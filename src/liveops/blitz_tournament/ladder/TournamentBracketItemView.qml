import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A slot of the bracket, in a frame that is lit for a winner.
Item {
    id: root

    // A `TournamentBracketItemViewState`.
    required property var slot
    property real size: 124
    property alias rewardIcon: rewardIcon.name
    readonly property bool isReward: slot.Reward !== null

    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        border.color: root.isReward ? Theme.backdropTop : Theme.ink
        border.width: Theme.outline - 1
        color: root.isReward ? Theme.night : root.slot.Status === "WON" ? Theme.gold : Theme.slate
        radius: root.size * 0.2
    }
    PlayerAvatarView {
        anchors.centerIn: parent
        avatarId: root.slot.AvatarId
        dimness: root.slot.Status === "LOST" ? 1 : 0
        frameEnabled: false
        size: root.size * 0.84
        visible: !root.isReward
    }
    Column {
        objectName: "reward"
        anchors.centerIn: parent
        visible: root.isReward

        Icon {
            id: rewardIcon

            anchors.horizontalCenter: parent.horizontalCenter
            name: "gold"
            size: root.size * 0.5
        }
        LineText {
            width: root.size - Theme.gapSmall
            centered: true
            color: Theme.gold
            size: root.size * 0.26
            text: root.slot.Reward ?? ""
        }
    }
    Tag {
        objectName: "youTag"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height / 2
        color: Theme.green
        size: Theme.fontSmallest + 2
        text: Texts.get("you")
        visible: root.slot.IsUser
    }
}

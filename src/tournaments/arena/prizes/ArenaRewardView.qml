import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// One prize. Its `reward` is an `ArenaRewardViewState`.
Item {
    id: root

    property var reward: null
    property real size: 200

    implicitWidth: size
    implicitHeight: size + (amount.visible ? amount.height : 0)

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.size - size) / 2
        name: root.reward?.RewardIcon ?? ""
        size: root.reward?.Kind === "Avatar" ? 0.9 * root.size : root.size
    }
    LineText {
        id: amount

        objectName: "rewardAmount"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        size: 0.28 * root.size
        text: root.reward?.RewardText ?? ""
        visible: root.reward?.IsRewardTextVisible ?? false
    }
}

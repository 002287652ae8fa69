import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// The shoes of a level: a bar that runs from a shoe to the chest. Its text follows once it has moved.
Item {
    id: root

    property int currentScore
    property int maxScore
    property alias isChestShown: chest.visible
    readonly property alias shoeItem: shoe
    readonly property alias chestItem: chest

    // The bar has reached a new score.
    signal filled

    implicitHeight: 180

    ProgressBarView {
        id: bar

        readonly property int reachedScore: Math.floor(shownValue)

        objectName: "progressBar"
        anchors.left: shoe.horizontalCenter
        anchors.right: chest.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        height: 84
        text: reachedScore + "/" + root.maxScore
        to: root.maxScore
        value: root.currentScore

        onReachedScoreChanged: Qt.callLater(root.filled)
    }
    Icon {
        id: shoe

        anchors.verticalCenter: parent.verticalCenter
        name: "challenges/shoe"
        size: 136
    }
    Icon {
        id: chest

        objectName: "barChest"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: "chest_gold"
        size: 160
    }
}

import QtQuick
import Chess.Game
import Chess.Ui.Framework
import Chess.Ui.Kit

// The board with the guiding hand. Once the game is analysed it makes room for the evaluation bar.
Item {
    id: root

    required property var analysis
    property alias model: board.model
    property bool playsWhite: true
    property bool isAnalysed: false
    property int handTile: -1
    property real _aside: isAnalysed ? 1 : 0

    onHandTileChanged: {
        const square = board.squareAt(handTile);
        if (!square)
            return hand.reset();
        const middle = square.mapToItem(root, square.width / 2, square.height / 2);
        hand.x = middle.x;
        hand.y = middle.y;
        hand.animateHandTapWithCircle(true);
    }

    Behavior on _aside  {
        NumberAnimation {
            duration: 350
            easing.type: Easing.OutQuad
        }
    }

    Thermometer {
        objectName: "evaluationBar"
        x: Theme.gap
        y: Theme.gapSmall
        height: board.height * board.scale - Theme.gapSmall
        deviation: root.analysis.Deviation
        opacity: root._aside
        playsWhite: root.playsWhite
        visible: root.isAnalysed
    }

    Board {
        id: board

        x: Theme.gapTiny + Theme.gap * root._aside
        y: Theme.gapTiny
        width: parent.width - 2 * Theme.gapTiny
        scale: 1 - 0.1 * root._aside
        transformOrigin: Item.Top
    }

    Chip {
        objectName: "checkmateInMovesText"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "crown"
        size: Theme.fontBody
        text: root.analysis.CheckmateInMovesText
        visible: text !== ""
    }

    TutorialHandAnimator {
        id: hand
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Shares a game screen's height between what is above the board, the board, and what is below it.
// The board shrinks when the screen is too short for all three and the banner.
Item {
    id: root

    property alias topContent: topArea.data
    property alias boardContent: boardArea.data
    property alias bottomContent: bottomArea.data
    readonly property int initBoardSize: 1080
    readonly property int maxBannerHeight: 142
    readonly property int requiredTopAreaHeight: 330
    readonly property int requiredBottomAreaHeight: 180
    // The banner's room is always kept, so that the board stays put when one comes and the scene shrinks.
    readonly property real available: Math.max(1, height + Stage.bannerHeight - maxBannerHeight)
    readonly property real shortfall: Math.max(0, requiredTopAreaHeight + requiredBottomAreaHeight + initBoardSize - available)
    readonly property real boardScale: Math.max(0, 1 - shortfall / available)
    readonly property real spare: available - requiredTopAreaHeight - requiredBottomAreaHeight - boardArea.height

    Item {
        id: topArea

        anchors.horizontalCenter: parent.horizontalCenter
        width: root.initBoardSize
        height: root.requiredTopAreaHeight + root.spare / 2
    }
    Item {
        id: boardArea

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: topArea.bottom
        // A dragged piece floats over the top area.
        z: 1
        width: root.initBoardSize * root.boardScale
        height: width
    }
    Item {
        id: bottomArea

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: boardArea.bottom
        width: root.initBoardSize
        height: root.available - y
    }
}

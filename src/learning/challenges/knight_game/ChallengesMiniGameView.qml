import QtQuick
import Chess.Game
import Chess.Ui.Framework
import Chess.Ui.Kit

View {
    id: root

    function centreOf(item) {
        return mapFromItem(item, item.width / 2, item.height / 2);
    }
    function handleFlyShoe(effect) {
        // The screen has no size yet.
        Qt.callLater(() => shoe.play(centreOf(board.squareAt(effect.Field)), centreOf(bar.shoeItem)));
    }

    Backdrop {
    }
    GameLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.titleBarHeight

        // Up to eight fields a side keep the squares of an eight-field board; a larger board is shrunk to fit.
        boardContent: Board {
            id: board

            objectName: "knightBoard"
            anchors.centerIn: parent
            width: (parent.width - 2 * Theme.gap) * Math.min(board.size, 8) / 8
            height: width
            model: root.viewState.Board
        }
        bottomContent: BodyText {
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.margin
            centered: true
            muted: true
            text: Texts.get(root.viewState.CurrentScore < root.viewState.MaxScore ? "challenge_level_desc" : "challenge_level_completed")
        }
        topContent: [
            Ribbon {
                objectName: "levelTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: bar.top
                width: 640
                color: Theme.orange
                text: Texts.get("challenge_level", root.viewState.LevelId)
            },
            ChallengeProgressBarView {
                id: bar

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: parent.width - 2 * Theme.margin
                currentScore: root.viewState.CurrentScore
                isChestShown: root.viewState.Chest === "Waiting"
                maxScore: root.viewState.MaxScore

                onFilled: root.viewModel.HandleProgressBarFilled()
            }
        ]
    }
    ShoeAnimation {
        id: shoe

        onLanded: root.viewModel.HandleShoeLanded()
    }
    LevelChest {
        anchors.fill: parent
        restingPlace: bar.chestItem
        visible: root.viewState.Chest === "Opening"

        onOpened: root.viewModel.HandleChestOpened()
    }
    FullscreenProgressBarView {
        objectName: "loadingIndicator"
        visible: root.viewState.IsLoading
    }
    TitleBar {
        width: parent.width

        onBack: root.viewModel.Back()
    }
    TutorialOverlay {
    }
}

import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// The frame around an event's board, with the play button and the chest that opens at the end.
PopupFrame {
    id: root

    // Its `movement` is played when the popup is ready.
    required property Item board

    function handlePlayBoardAnimation() {
        board.movement.restart();
    }
    function handlePlayChestAnimation(effect) {
        chest.open(effect.Place);
    }

    cardWidth: 980
    padding: Theme.gap + Theme.gapTiny
    spacing: Theme.gapSmall + Theme.gapTiny
    title: viewState.TitleText
    onDismissed: viewModel.RequestClose()

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: root.board.implicitHeight
        children: [root.board]
    }
    GameButton {
        objectName: "eventPlayButton"
        Layout.fillWidth: true
        enabled: root.viewState.IsPlayButtonInteractable
        energyPrice: root.viewState.EnergyPrice
        goldPrice: root.viewState.GoldPrice
        text: Texts.get("play")
        onClicked: root.viewModel.RequestPlay()
    }
    Connections {
        function onFinished() {
            root.viewModel.RequestCheckRewards();
        }

        target: root.board.movement
    }
    ChestOpening {
        id: chest

        parent: root
        onOpened: root.viewModel.RequestClaimRewards()
    }
}

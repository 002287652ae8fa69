import QtQuick
import QtQuick.Layouts
import Chess.Results

SummaryDialogLogic {
    id: root

    RewardChest {
        objectName: "chestRoot"
        Layout.alignment: Qt.AlignHCenter
        amount: root.viewModel?.GoldText ?? ""
        delay: 400
        fadeTime: 400
        visible: root.viewState.HasVictoryHeader && (root.viewModel?.IsRewarded ?? false)
    }
}

import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    ribbonColor: Theme.amber
    title: Texts.get("prizes")
    onDismissed: viewModel.RequestHide()

    ArenaRewardGrid {
        Layout.fillWidth: true
        rewards: root.viewState.RewardList
    }
    GameButton {
        objectName: "okButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 460
        text: Texts.get("ok")
        onClicked: root.viewModel.RequestHide()
    }
}

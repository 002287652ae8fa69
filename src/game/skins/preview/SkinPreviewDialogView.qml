import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

DialogFrame {
    id: root

    cardWidth: 960
    padding: Theme.gap + Theme.gapTiny
    stageLayer: viewState.IsBuyVisible ? "" : "notices"
    title: viewState.IsTitleVisible ? Texts.get("board_preview_title") : ""

    onDismissed: viewModel.RequestClose()

    Board {
        objectName: "previewBoard"
        Layout.bottomMargin: Theme.gapSmall
        Layout.fillWidth: true
        Layout.preferredHeight: width
        interactive: false
        model: root.viewState.Board
        visible: root.viewState.Zoom === "BoardZoom"
    }
    AvatarView {
        objectName: "previewAvatar"
        Layout.alignment: Qt.AlignHCenter
        avatarId: root.viewState.AvatarId
        size: 760
        visible: root.viewState.Zoom === "AvatarZoom"
    }
    GameButton {
        objectName: "tryButton"
        Layout.fillWidth: true
        color: Theme.teal
        goldPrice: root.viewState.TryCost
        text: Texts.get(goldPrice > 0 ? "board_preview_button_try_paid" : "board_preview_button_try_free")
        visible: root.viewState.IsTryVisible

        onClicked: root.viewModel.RequestTry()
    }
    GameButton {
        objectName: "buyButton"
        Layout.fillWidth: true
        enabled: root.viewState.IsBuyActive
        goldPrice: root.viewState.BuyCost
        text: Texts.get("board_preview_button_buy")
        visible: root.viewState.IsBuyVisible

        onClicked: root.viewModel.RequestBuy()
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

OfferTile {
    id: root

    required property QtObject shopViewModel

    RVButton {
        objectName: "watchVideoButton"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 12
        anchors.right: parent.right
        height: Theme.touchSize
        enabled: root.offer.IsRvAvailable
        isAdAvailable: root.offer.IsRvAvailable
        isAdLoading: root.offer.IsRvLoading
        size: Theme.fontBody + 4
        onClicked: root.shopViewModel.RequestWatchRv(root.offer.Currency)
    }
}

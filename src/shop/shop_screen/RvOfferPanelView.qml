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
        isAdAvailable: root.offer.IsRvAvailable
        size: Theme.fontBody + 4
        onClicked: root.shopViewModel.RequestWatchRv(root.offer.Currency)
    }
}

import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

OfferTile {
    id: root

    required property QtObject shopViewModel

    animationTurn: offer.AnimationTurn ?? 0
    hops: offer.AnimationTurn !== null

    IconText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 252
        icon: "no_ads"
        size: Theme.fontCaption - 2
        text: root.offer.NoAdsDuration
        visible: text !== ""
    }

    Tag {
        x: -10
        y: -20
        height: 76
        color: Theme.blue
        radius: Theme.radiusSmall
        rotation: -6
        size: Theme.fontSmallest
        text: root.offer.RibbonLabelText
        visible: text !== ""
    }

    BonusBadge {
        x: parent.width - width + 10
        y: -18
        size: 112
        text: root.offer.ExtraPercentage
        visible: root.offer.IsBonusBadgeVisible
    }

    GameButton {
        objectName: "buyButton"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 12
        anchors.right: parent.right
        height: Theme.touchSize
        text: root.offer.FormattedPrice
        onClicked: root.shopViewModel.RequestBuyProduct(root.offer.Id)
    }
}

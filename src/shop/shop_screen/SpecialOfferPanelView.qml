import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

Slab {
    id: root

    required property var offer
    required property QtObject shopViewModel

    implicitHeight: 400
    color: Theme.highlight
    lip: 10

    Picture {
        id: logo

        x: Theme.gapSmall
        y: Theme.gapSmall
        width: height / 0.45
        height: 208
        source: root.offer.Logo
    }

    Tag {
        x: -8
        y: -14
        color: Theme.orange
        rotation: -3
        text: Texts.get("promotion_title")
    }

    Column {
        anchors.left: logo.right
        anchors.leftMargin: Theme.gapLarge
        anchors.verticalCenter: logo.verticalCenter
        spacing: 2

        IconText {
            icon: root.offer.PromotedCurrencyIcon
            size: Theme.fontTitle - 4
            text: root.offer.PromotedCurrencyValue
        }

        IconText {
            x: Theme.gapSmall
            icon: root.offer.NonPromotedCurrencyIcon
            size: Theme.fontBody
            text: root.offer.NonPromotedCurrencyValue
        }

        IconText {
            x: Theme.gapSmall
            icon: "no_ads"
            size: Theme.fontBody
            text: root.offer.NoAdsDuration
        }
    }

    // The bonus and the price come a frame after the rest: the shop's first panel, and its largest, would
    // otherwise hold up a frame of the tab's slide alone.
    Loader {
        id: lower

        anchors.fill: parent
        active: false

        sourceComponent: Item {
            BonusRewardsRow {
                x: logo.x + (logo.width - width) / 2
                anchors.verticalCenter: buy.verticalCenter
                bonus: root.offer.Bonus
                offerViewModel: root.shopViewModel
                spacing: Theme.gapSmall
            }

            GameButton {
                id: buy

                objectName: "buyButton"
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.leftMargin: logo.x + logo.width + Theme.gapSmall
                anchors.margins: Theme.gapSmall
                anchors.right: parent.right
                height: Theme.touchSize
                text: root.offer.FormattedPrice
                onClicked: root.shopViewModel.RequestBuyProduct(root.offer.Id)
            }
        }
    }

    FrameAnimation {
        running: !lower.active
        onTriggered: lower.active = true
    }
}

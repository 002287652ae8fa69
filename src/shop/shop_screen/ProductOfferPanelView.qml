import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

Item {
    id: root

    required property var offer
    required property QtObject shopViewModel

    implicitHeight: card.height + (arrow.visible ? 34 : 0)

    Slab {
        id: card

        width: parent.width
        height: 310
        color: root.offer.BuyButtonInteractable ? Theme.ivory : Theme.sand
        lip: 10

        Icon {
            id: picture

            x: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: Theme.gapTiny
            name: root.offer.ProductIcon
            size: 240
        }

        Tag {
            x: -8
            y: -14
            color: Theme.orange
            rotation: -3
            text: Texts.get("promotion_title")
            visible: root.offer.IsSpecialOfferHeaderEnabled
        }

        Column {
            anchors.left: picture.right
            anchors.leftMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gapTiny

            IconText {
                icon: "gold"
                size: Theme.fontButton
                text: root.offer.GoldAmount
            }

            IconText {
                icon: "energy"
                size: Theme.fontButton
                text: root.offer.EnergyAmount
            }

            IconText {
                x: 6
                icon: "no_ads"
                text: root.offer.NoAdsDuration
            }
        }

        Column {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapSmall + Theme.gapTiny
            anchors.verticalCenter: parent.verticalCenter
            width: 380
            spacing: Theme.gapTiny

            BonusRewardsRow {
                anchors.horizontalCenter: parent.horizontalCenter
                bonus: root.offer.Bonus
                offerViewModel: root.shopViewModel
                size: root.offer.Bonus.BoardId === null ? 1.2 * 108 : 108
            }

            GameButton {
                objectName: "buyButton"
                width: parent.width
                height: Theme.touchSize
                enabled: root.offer.BuyButtonInteractable
                icon: enabled ? "" : "lock"
                text: root.offer.BuyButtonText
                visible: !root.offer.IsProductAlreadyBought
                onClicked: root.shopViewModel.RequestBuyProduct(root.offer.Id)
            }

            Icon {
                objectName: "ownedIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                name: "check_green"
                size: Theme.touchSize
                visible: root.offer.IsProductAlreadyBought
            }
        }
    }

    Icon {
        id: arrow

        anchors.horizontalCenter: parent.horizontalCenter
        y: card.height - 14
        name: "arrow_down"
        size: 70
        visible: root.offer.ProgressArrowEnabled
    }
}

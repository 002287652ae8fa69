import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    ribbonColor: viewState.Video.Currency === "MONEY" ? Theme.amber : Theme.violet
    title: Texts.get("currency_offer_title")
    onDismissed: viewModel.RequestClose()

    Item {
        Layout.fillWidth: true
        implicitHeight: 400

        Rays {
            anchors.centerIn: parent
            size: 520
            tint: root.ribbonColor
        }

        HoppingPicture {
            anchors.centerIn: parent
            name: root.viewState.Chest
            size: 400
        }

        BonusBadge {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            size: 200
            text: root.viewState.ExtraValue
        }
    }

    RowLayout {
        spacing: Theme.gapSmall

        OfferPart {
            objectName: "offerAmount"
            icon: root.viewState.IAPCurrencyIcon
            text: root.viewState.IAPCurrencyValue
        }

        OfferPart {
            caption: Texts.get("no_ads")
            icon: "no_ads"
            text: root.viewState.NoAdsDuration
        }
    }

    GameButton {
        objectName: "buyButton"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.mainButtonHeight
        shimmering: true
        text: root.viewState.IAPPrice
        onClicked: root.viewModel.RequestBuyIAP()
    }

    OfferVideoButton {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
        video: root.viewState.Video
        onClicked: root.viewModel.RequestRVWatch()
    }
}

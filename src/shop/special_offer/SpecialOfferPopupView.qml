import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

PopupFrame {
    id: root

    dismissible: viewState.IsInteractable
    padding: Theme.gap + Theme.gapTiny
    ribbonColor: Theme.orange
    spacing: Theme.gapSmall + Theme.gapTiny
    title: Texts.get("promotion_title")
    onDismissed: viewModel.RequestClose()

    SpecialOfferLogo {
        Layout.fillWidth: true
        Layout.preferredHeight: width * 0.45
        idles: root.viewState.HasLogoIdleAnimation
        source: root.viewState.Logo
        text: root.viewState.ThemeTitle
    }

    RowLayout {
        spacing: Theme.gapSmall

        OfferPart {
            objectName: "offerGold"
            icon: "gold_pile"
            implicitHeight: 240
            text: root.viewState.GoldValue
        }

        OfferPart {
            objectName: "offerEnergy"
            icon: "energy_pile"
            implicitHeight: 240
            text: root.viewState.EnergyValue
        }

        OfferPart {
            objectName: "offerNoAds"
            caption: Texts.get("no_ads")
            icon: "no_ads"
            implicitHeight: 240
            text: root.viewState.NoAdsValueText
        }
    }

    Well {
        Layout.fillWidth: true
        implicitHeight: 180
        visible: bonusText.text !== ""

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            spacing: Theme.gap

            BonusRewardsRow {
                id: bonusRow

                bonus: root.viewState.Bonus
                enabled: root.viewState.IsInteractable
                offerViewModel: root.viewModel
                size: 148
            }

            LineText {
                id: bonusText

                Layout.fillWidth: true
                centered: true
                text: [bonusRow.bonus.BoardId !== null ? Texts.get("board") : "", bonusRow.bonus.AvatarIds.length > 0 ? "2x " + Texts.get("avatar") : ""].filter(line => line !== "").join("\n")
            }
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: root.viewState.Video.IsVisible ? Theme.gapSmall : 0
        spacing: Theme.gapSmall

        LineText {
            muted: true
            text: Texts.get("time_left")
        }

        TimerText {
            objectName: "offerTimer"
            seconds: root.viewState.SecondsLeft
            twoFields: false
        }
    }

    RowLayout {
        enabled: root.viewState.IsInteractable || root.viewState.IsBuying
        spacing: Theme.gapSmall

        OfferVideoButton {
            Layout.preferredHeight: Theme.mainButtonHeight
            Layout.preferredWidth: 440
            video: root.viewState.Video
            onClicked: root.viewModel.RequestWatchRV()
        }

        GameButton {
            objectName: "buyButton"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.mainButtonHeight
            busy: root.viewState.IsBuying
            shimmering: true
            text: root.viewState.PriceText
            onClicked: root.viewModel.RequestBuySpecialOffer()
        }
    }
}

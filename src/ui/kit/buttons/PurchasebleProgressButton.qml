import QtQuick
import Chess.Ui.Framework

// A button described by a `PurchasableProgressButtonViewState`.
GameButton {
    required property var viewState

    busy: viewState.IsInProgress
    enabled: viewState.IsEnabled
    energyPrice: viewState.EnergyPrice
    goldPrice: viewState.GoldPrice
    text: viewState.ButtonLabelText
}

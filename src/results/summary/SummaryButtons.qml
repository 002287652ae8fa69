import QtQuick
import QtQuick.Layouts
import Chess.Ui.Framework
import Chess.Ui.Kit

// What a summary offers next. Its `viewState` is a `SummaryPopupViewState`.
ColumnLayout {
    id: root

    property var viewState
    property real buttonScale: 1
    readonly property var _base: viewState.Base

    signal newGameClicked
    signal analysisClicked

    spacing: Theme.gap

    GameButton {
        objectName: "newGameButton"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.mainButtonHeight
        energyPrice: root.viewState.NewGameEnergyPrice
        scale: root.buttonScale
        shimmering: root.viewState.HasUnlockedNewLevel
        text: root._base.NewGameText
        onClicked: root.newGameClicked()
    }
    GameButton {
        objectName: "analysisButton"
        Layout.fillWidth: true
        color: Theme.teal
        goldPrice: root._base.HasFreeAnalysis ? 0 : Number(root._base.AnalysisPriceValueText)
        icon: "analysis"
        priceCaption: root._base.AnalysisPriceText
        scale: root.buttonScale
        text: root._base.AnalysisText
        visible: root._base.AnalysisButtonEnabled && !root.viewState.OffersBonus
        onClicked: root.analysisClicked()
    }
    RVButton {
        objectName: "bonusButton"
        Layout.fillWidth: true
        enabled: isAdAvailable
        isAdAvailable: root.viewState.IsRewardedVideoAvailable
        isAdLoading: root.viewState.IsRewardedVideoLoading
        scale: root.buttonScale
        text: root._base.AnalysisText
        visible: root.viewState.OffersBonus
        onClicked: root.analysisClicked()

        Chip {
            objectName: "bonusAmount"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.top
            anchors.verticalCenterOffset: Theme.gapSmall
            color: Theme.ink
            icon: "gold"
            text: root._base.AnalysisPriceText
        }
    }
}

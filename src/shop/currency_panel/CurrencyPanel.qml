import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// Takes the right 720 units of a title bar, or 360 without the energy header.
View {
    id: root

    readonly property bool _isPopupBehind: Stage.ui.isOverlayVisible && !gold.viewState.IsCurrencyButtonEnabled

    stageLayer: _isPopupBehind || coins.running || linger.running ? "notices" : "panels"

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: (Theme.titleBarHeight - height - Theme.lip) / 2
        enabled: root.viewState.IsInteractable
        opacity: root.viewState.HeadersAlpha
        spacing: Theme.gapSmall

        EnergyHeaderView {
            flight: coins
            visible: root.viewState.EnergyHeaderActive
        }

        GoldHeaderView {
            id: gold

            flight: coins
            visible: root.viewState.GoldHeaderActive
        }
    }

    CurrencyFlight {
        id: coins

        objectName: "currencyFlight"
        anchors.fill: parent
        onAllArrived: {
            linger.restart();
            root.viewModel.HandleAllAnimationsDone();
        }
    }

    // Keeps the headers in front until they have counted up.
    Rest {
        id: linger

        time: 900
    }
}

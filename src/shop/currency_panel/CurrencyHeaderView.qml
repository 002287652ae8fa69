import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// What the gold and the energy header share.
View {
    id: root

    // "Gold" or "Energy".
    required property string currency
    required property CurrencyFlight flight
    readonly property string text: header.text
    property bool _wasPunched: false

    function handlePlayGainAnimation(effect) {
        if (visible)
            flight.start([{
                        "type": currency,
                        "amount": effect.Amount,
                        "target": header.iconItem
                    }]);
    }

    function handlePlayIconAnimation() {
        if (!_wasPunched)
            punch.start();
        _wasPunched = true;
    }

    // Not bindings, which could change in either order.
    function _renderCount() {
        header.animated = viewState.OldCurrencyAmount !== viewState.CurrencyAmount;
        header.value = viewState.CurrencyAmount;
    }

    implicitWidth: header.implicitWidth
    implicitHeight: header.implicitHeight
    onViewStateChanged: _renderCount()
    Component.onCompleted: _renderCount()

    CurrencyHeader {
        id: header

        objectName: root.currency.toLowerCase() + "Header"
        anchors.fill: parent
        enabled: root.viewState.IsCurrencyButtonEnabled
        icon: root.currency.toLowerCase()
        iconItem.scale: 1 + punch.offset
        rechargeableEnergy: root.viewState.RechargingAvailable ? root.viewState.RechargeCap : 0
        timerText: root.viewState.RechargingAvailable ? root.viewState.TimerText : ""
        onClicked: root.viewModel.RequestShopPageOpened()
    }

    Punch {
        id: punch

        duration: 100
        elasticity: 0
        loops: 7
        strength: 0.4
    }

    Connections {
        function onArrived(type) {
            if (type === root.currency)
                root.viewModel.RequestCounterUpdated();
        }

        target: root.flight
    }
}

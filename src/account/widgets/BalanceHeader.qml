import QtQuick
import Chess.Ui.Framework
import Chess.Ui.Kit

// A `CurrencyHeader` fed by a `BalanceHeaderViewModel`.
View {
    id: root

    property alias icon: header.icon
    property alias interactable: header.enabled
    property bool animatesCoin: true
    readonly property alias header: header

    signal clicked

    // For each coin that lands: the first one also counts the label up.
    function animateCoin() {
        viewModel.AnimateLabel();
        if (animatesCoin)
            header.pulse();
    }

    implicitWidth: header.implicitWidth
    implicitHeight: header.implicitHeight

    CurrencyHeader {
        id: header

        anchors.fill: parent
        animated: root.viewState.IsCounting
        rechargeableEnergy: root.viewState.RechargeableEnergy
        timerText: root.viewState.TimerText
        value: root.viewState.Value
        onClicked: root.clicked()
    }
}

// The energy balance and its countdown, for a screen without the currency panel.

BalanceHeader {
    function showEnergyUsedIndicator(amount, callback) {
        header.showUsed(amount, callback);
    }

    icon: "energy"
}

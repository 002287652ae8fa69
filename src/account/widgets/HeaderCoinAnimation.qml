// The gold balance, for a screen without the currency panel.

BalanceHeader {
    icon: "gold"
}

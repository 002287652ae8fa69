CurrencyHeaderView {
    currency: "Energy"
}

CurrencyHeaderView {
    currency: "Gold"
}

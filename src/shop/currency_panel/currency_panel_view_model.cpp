/*
 * Steers the panel around the two currency headers: it turns their taps into requests for a shop
 * tab, fades and locks the panel on demand, and switches the energy header by a value in the
 * bundle.
 */
#include "shop/currency_panel/currency_panel_view_model.h"

#include "shop/currency_panel/currency_header_view_models.h"

namespace Chess::Shop {

class ShopPopupViewModel;

void CurrencyPanelViewModel::Init(const HandOver&) {
    Observe(_gold, &CurrencyHeaderViewModel::OnHeaderPressed, [this] { RequestShopTab(ShopTabID::GOLD); });
    Observe(_energy, &CurrencyHeaderViewModel::OnHeaderPressed,
            [this] { RequestShopTab(ShopTabID::ENERGY); });
    Observe(_bundle, &ViewModelBundle::OnNewObjectAdded, [this](const QString& key) {
        if (key == BundleKey::EnergyCurrencyHeaderActive) {
            UpdateEnergyHeaderActive();
        }
    });
    // The observer above hears only of later additions, so a value already in the bundle has to be
    // read here.
    UpdateEnergyHeaderActive();
    SetHeaderVisibility(_areHeadersVisible);
}

void CurrencyPanelViewModel::SetHeaderVisibility(bool isVisible) {
    _areHeadersVisible = isVisible;
    Update([&](auto& state) {
        state.HeadersAlpha = isVisible ? 1 : 0;
        state.IsInteractable = isVisible;
    });
}

void CurrencyPanelViewModel::UpdateEnergyHeaderActive() {
    const bool isActive = _bundle.GetOrDefault(BundleKey::EnergyCurrencyHeaderActive, true);
    // The state still has the old flag at this point, so this catches just the change from hidden
    // to shown.
    if (isActive && !State().EnergyHeaderActive) {
        // Nothing flew into it while it was away.
        _energy.UpdateCurrencyState();
    }
    Update([&](auto& state) { state.EnergyHeaderActive = isActive; });
}

void CurrencyPanelViewModel::RequestShopTab(ShopTabID tab) {
    // Registered before the signal, so that a listener which opens the popup at once finds the
    // tab.
    _registry.Register<ShopPopupViewModel>(tab);
    emit OnShopTabRequested(tab);
}

} // namespace Chess::Shop

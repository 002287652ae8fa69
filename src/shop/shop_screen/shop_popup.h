#pragma once

#include "ui/framework/popups/ui_manager.h"

namespace Chess::Shop {

/// Opens the shop over any screen. The currency headers take no taps meanwhile.
///
///     Observe(_currencyPanel, &CurrencyPanelViewModel::OnShopTabRequested, [this] { _shop.Open(); });
class ShopPopup {
public:
    static constexpr auto Tag = "ShopPopupView";

    ShopPopup(UIManager& ui, ViewModelBundle& bundle) : _ui(ui), _bundle(bundle) {}

    /// The action runs when the shop is gone, whatever closed it.
    void Open(UIManager::Action onClose = {}) {
        if (_ui.IsOpen(Tag)) {
            return;
        }
        _ui.ShowPopup(Tag, {}, [this, onClose = std::move(onClose)] {
            _bundle.Put(BundleKey::CurrencyHeadersInteractable, true);
            if (onClose) {
                onClose();
            }
        });
        _bundle.Put(BundleKey::CurrencyHeadersInteractable, false);
    }

private:
    UIManager& _ui;
    ViewModelBundle& _bundle;
};

} // namespace Chess::Shop

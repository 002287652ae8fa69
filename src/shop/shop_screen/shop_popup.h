#pragma once

#include "shop/currency_panel/currency_panel_view_model.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Shop {

/// Opens the shop over any screen. The currency headers take no taps meanwhile.
///
///     Observe(_currencyPanel, &CurrencyPanelViewModel::OnShopTabRequested, [this] { _shop.Open(); });
class ShopPopup {
public:
    static constexpr auto Tag = "ShopPopupView";

    ShopPopup(UIManager& ui, CurrencyPanelViewModel& currencyPanel)
        : _ui(ui), _currencyPanel(currencyPanel) {}

    void Open() {
        if (_ui.IsOpen(Tag)) {
            return;
        }
        // Until the shop is gone, whatever closed it.
        auto headers = std::make_shared<CurrencyHeaderHold>(_currencyPanel.HoldHeaders());
        _ui.ShowPopup(Tag, {}, [headers] { headers->Release(); });
    }

private:
    UIManager& _ui;
    CurrencyPanelViewModel& _currencyPanel;
};

} // namespace Chess::Shop

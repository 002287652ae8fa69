#pragma once

#include "shop/currency_panel/currency_header_holds.h"
#include "ui/framework/home/home_context_data.h"
#include "ui/framework/view/view_model.h"

namespace Chess::Shop {

class EnergyHeaderViewModel;
class GoldHeaderViewModel;

struct CurrencyPanelViewState {
    bool GoldHeaderActive = true;
    bool EnergyHeaderActive = true;
    float HeadersAlpha = 1;
    bool IsInteractable = true;

    VIEW_FIELDS(GoldHeaderActive, EnergyHeaderActive, HeadersAlpha, IsInteractable)
};

/// The gold and energy at the top right of most screens: `ui.ShowPanel(CurrencyPanelViewModel::Tag)`.
/// It stays across scenes, and coins fly into it by themselves whenever the wallet gains.
///
/// A screen takes this service and says what a tap on a header does, usually to open the `ShopPopup`.
/// `BundleKey::EnergyCurrencyHeaderActive` steers it too.
class CurrencyPanelViewModel : public ViewModel<CurrencyPanelViewState> {
    Q_OBJECT

public:
    static constexpr auto Tag = "CurrencyPanel";

    CurrencyPanelViewModel(GoldHeaderViewModel& gold, EnergyHeaderViewModel& energy,
                           CurrencyHeaderHolds& holds, ViewModelBundle& bundle, BundleRegistry& registry)
        : _gold(gold), _energy(energy), _holds(holds), _bundle(bundle), _registry(registry) {}

    /// The headers take no taps while any hold lives, and meanwhile lie in front of popups. A screen or popup
    /// that covers them keeps one for as long as it is there, also when the panel isn't shown.
    [[nodiscard]] CurrencyHeaderHold HoldHeaders() { return _holds.Take(); }
    /// Holds until the panel closes, also if it is only about to open.
    void SetHeaderVisibility(bool isVisible);

    Q_INVOKABLE void HandleAllAnimationsDone() { emit OnAllAnimationsDone(); }

signals:
    /// A header was tapped. The shop popup, if it opens next, starts on that tab.
    void OnShopTabRequested(Chess::ShopTabID tab);
    /// All flying coins have landed.
    void OnAllAnimationsDone();

private:
    CurrencyPanelViewState InitState(const HandOver&) override { return {}; }
    void Init(const HandOver&) override;
    void Clear() override { _areHeadersVisible = true; }

    void UpdateEnergyHeaderActive();
    void RequestShopTab(ShopTabID tab);

    GoldHeaderViewModel& _gold;
    EnergyHeaderViewModel& _energy;
    CurrencyHeaderHolds& _holds;
    ViewModelBundle& _bundle;
    BundleRegistry& _registry;
    bool _areHeadersVisible = true;
};

} // namespace Chess::Shop

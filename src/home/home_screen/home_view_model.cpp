#include "home/home_screen/home_view_model.h"

#include "home/hearts/heart_migrator.h"
#include "platform/application_events.h"
#include "runtime/clock.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Home {
namespace {

/// Long enough for the scene before to be taken apart, and shorter than a player takes to tap a tab.
constexpr Duration SettleTime = 250ms;

} // namespace

using Shop::CurrencyPanelViewModel;

HomeViewState HomeViewModel::InitState(const HandOver&) {
    HomeViewState state{.CurrentTab = DesiredTab()};
    for (const auto& [tab, entry] : _registry.Tabs) {
        state.Screens.push_back({tab, entry.View});
    }
    return state;
}

void HomeViewModel::Init(const HandOver&) {
    RaiseEffect(HomeViewEffect::ChangeTabContent{DefaultTabSelected, State().CurrentTab, false});
    if (const ContextStateBase* state = _context.State()) {
        Observe(*state, &ContextStateBase::OnUpdate, [this] { HandleStateUpdate(); });
    }
    _heartMigrator.StartHeartMigration();
    ShowPanels();
    Forget(CollectGarbageWhenSettled());
}

// The script heap is collected in one go, which takes a frame's time. Here it falls between frames of a
// resting screen, rather than in the first tab that the player taps, whose making would push the heap past
// its limit.
Task<> HomeViewModel::CollectGarbageWhenSettled() {
    co_await _clock.Delay(SettleTime, Lifetime());
    RaiseEffect(HomeViewEffect::CollectGarbage{});
}

void HomeViewModel::ShowPanels() {
    _ui.ShowPanel(CurrencyPanelViewModel::Tag);
    Observe(_currencyPanel, &CurrencyPanelViewModel::OnShopTabRequested,
            [this](ShopTabID tabId) { RequestOpenShop(tabId); });
    for (const QString& panel : std::as_const(_registry.Panels)) {
        _ui.ShowPanel(panel);
    }
}

NavigationBarTab HomeViewModel::DesiredTab() const {
    const NavigationBarTab tab = _context.Data().MenuDesiredTabId.value_or(DefaultTabSelected);
    return _registry.Tabs.contains(tab) ? tab : DefaultTabSelected;
}

void HomeViewModel::HandleStateUpdate() {
    const NavigationBarTab oldTab = State().CurrentTab;
    const NavigationBarTab newTab = DesiredTab();
    if (newTab == oldTab) {
        return;
    }
    Update([&](auto& state) { state.CurrentTab = newTab; });
    RaiseEffect(HomeViewEffect::ChangeTabContent{oldTab, newTab, true});
}

void HomeViewModel::RequestChangeNavigationTab(const QString& tab) {
    _context.OpenHomeScreenByTabId(EnumFromName<NavigationBarTab>(tab));
}

void HomeViewModel::RequestOpenShop(ShopTabID tabId) {
    if (State().CurrentTab != NavigationBarTab::SHOP) {
        _context.OpenShopHomeScreen(tabId);
    }
}

void HomeViewModel::RequestQuit() {
    emit _application.QuitRequested();
}

} // namespace Chess::Home

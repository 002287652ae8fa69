#pragma once

#include "ui/framework/home/home_registry.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class ApplicationEvents;
class Clock;
class HomeContext;
class UIManager;
} // namespace Chess

namespace Chess::Shop {
class CurrencyPanelViewModel;
}

namespace Chess::Home {

class HeartMigrator;

struct TabScreen {
    NavigationBarTab Tab;
    QString View;

    VIEW_FIELDS(Tab, View)
};

struct HomeViewState {
    NavigationBarTab CurrentTab = NavigationBarTab::MENU;
    /// From left to right.
    std::vector<TabScreen> Screens;

    VIEW_FIELDS(CurrentTab, Screens)
};

struct HomeViewEffect {
    struct ChangeTabContent {
        NavigationBarTab OldTab;
        NavigationBarTab NewTab;
        bool Animate;

        bool operator==(const ChangeTabContent&) const = default;
        VIEW_FIELDS(OldTab, NewTab, Animate)
    };
    /// The screen has settled: the scene before it is gone, and a tab is not yet being tapped.
    struct CollectGarbage {
        bool operator==(const CollectGarbage&) const = default;
    };
    using Any = std::variant<ChangeTabContent, CollectGarbage>;
};

/// Knows which tab is current. Every change of tab goes through `HomeContext`, so that the history remembers
/// it.
class HomeViewModel : public ViewModel<HomeViewState, HomeViewEffect::Any> {
    Q_OBJECT

public:
    static constexpr auto DefaultTabSelected = NavigationBarTab::MENU;

    HomeViewModel(HomeContext& context, HomeRegistry& registry, UIManager& ui, ApplicationEvents& application,
                  Shop::CurrencyPanelViewModel& currencyPanel, HeartMigrator& heartMigrator, Clock& clock)
        : _context(context), _registry(registry), _ui(ui), _application(application),
          _currencyPanel(currencyPanel), _heartMigrator(heartMigrator), _clock(clock) {}

    Q_INVOKABLE void RequestChangeNavigationTab(const QString& tab);
    Q_INVOKABLE void RequestQuit();

private:
    HomeViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;

    NavigationBarTab DesiredTab() const;
    void HandleStateUpdate();
    void RequestOpenShop(ShopTabID tabId);
    void ShowPanels();
    Task<> CollectGarbageWhenSettled();

    HomeContext& _context;
    HomeRegistry& _registry;
    UIManager& _ui;
    ApplicationEvents& _application;
    Shop::CurrencyPanelViewModel& _currencyPanel;
    HeartMigrator& _heartMigrator;
    Clock& _clock;
};

} // namespace Chess::Home

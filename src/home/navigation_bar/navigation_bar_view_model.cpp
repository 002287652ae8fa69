/*
 * Builds one button for each entry of a fixed table and keeps the badges up to date. Titles and
 * availability are set once, in `InitState`; badges change on a tap or when a page of the Book has
 * been seen.
 */
#include "home/navigation_bar/navigation_bar_view_model.h"

#include "core/texts/localization_manager.h"

namespace Chess::Home {
namespace {

using enum NavigationBarTab;

// The order must match the values of `NavigationBarTab`: `SetBadge` uses the tab's value as an
// index into the list built from this table.
constexpr std::pair<NavigationBarTab, const char*> TitleKeys[] = {
    {SHOP, "menu_shop"},
    {BOOK, "book_title"},
    {MENU, "menu_menu"},
    {FRIENDS, "player_profile_tab_friends"},
    {CLANS, "shop_tab_clans_title"},
};

} // namespace

NavigationBarViewState NavigationBarViewModel::InitState(const HandOver&) {
    NavigationBarViewState state;
    for (const auto& [tab, titleKey] : TitleKeys) {
        state.NavigationBarButtonStates.push_back(
            {tab, _texts.Localize(titleKey), HasBadge(tab), _registry.Tabs.contains(tab)});
    }
    return state;
}

void NavigationBarViewModel::Init(const HandOver&) {
    Observe(_registry, &HomeRegistry::BookPageSeen, [this] { SetBadge(BOOK, HasBadge(BOOK)); });
}

void NavigationBarViewModel::RequestScreenChange(const QString& tabName) {
    const auto tab = EnumFromName<NavigationBarTab>(tabName);
    // False for any tab but the Book, which is asked again because it may still have unseen pages.
    SetBadge(tab, tab == BOOK && HasBadge(BOOK));
    RaiseEffect(NavigationBarViewEffect::ChangeScreen{tab});
}

bool NavigationBarViewModel::HasBadge(NavigationBarTab tab) const {
    const auto entry = _registry.Tabs.find(tab);
    // A tab that is not registered, or that gives no `HasBadge` function, has no badge.
    return entry != _registry.Tabs.end() && entry->second.HasBadge && entry->second.HasBadge();
}

void NavigationBarViewModel::SetBadge(NavigationBarTab tab, bool isEnabled) {
    Update([&](auto& state) {
        state.NavigationBarButtonStates.at(std::size_t(tab)).NotificationEnabled = isEnabled;
    });
}

} // namespace Chess::Home

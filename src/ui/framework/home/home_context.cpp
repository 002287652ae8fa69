/*
 * Moves the player between the home tabs and the settings by setting navigation states. The tab
 * methods differ only in the `HomeContextData` that they pass to `OpenHome`, while the settings
 * have a state of their own that signals through the context when it is entered and left.
 */
#include "ui/framework/home/home_context.h"

#include "core/log/log.h"

namespace Chess {

using enum NavigationBarTab;

void HomeContext::OpenMenuHomeScreen() {
    OpenHome({MENU});
}

void HomeContext::OpenFriendsHomeScreen() {
    OpenHome({FRIENDS});
}

void HomeContext::OpenClansHomeScreen() {
    OpenHome({CLANS});
}

void HomeContext::OpenShopHomeScreen(ShopTabID desiredShopTabId) {
    // Carries the current Book page over, whereas the menu, friends and clans methods leave it
    // empty.
    OpenHome({SHOP, desiredShopTabId, Data().PageData});
}

void HomeContext::OpenBookHomeScreen(PageData pageData) {
    OpenHome({BOOK, std::nullopt, std::move(pageData)});
}

void HomeContext::OpenHomeScreenByTabId(NavigationBarTab tabId) {
    OpenHome({tabId, std::nullopt, Data().PageData});
}

void HomeContext::OpenSettingsScreen() {
    Forget(SetState<SettingsContextState>());
}

void HomeContext::OpenHome(HomeContextData data) {
    Forget(SetState<HomeContextState>(std::move(data), true));
}

ChessScreen HomeContextState::OnEnter() {
    Log::Info("enter", this);
    return ChessScreen::Home;
}

void HomeContextState::OnLeave() {
    Log::Info("leave", this);
}

ChessScreen SettingsContextState::OnEnter() {
    Log::Info("enter", this);
    emit _context.SettingsEntered();
    return ChessScreen::Settings;
}

void SettingsContextState::OnLeave() {
    emit _context.SettingsLeft();
    Log::Info("leave", this);
}

} // namespace Chess

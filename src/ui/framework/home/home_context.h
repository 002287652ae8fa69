#pragma once

#include "ui/framework/home/home_context_data.h"
#include "ui/framework/navigation/context.h"

namespace Chess {

/// The way home, to a tab, to the settings and to the profile. It lies this low so that every feature can
/// use it; the screens themselves belong to the modules above.
class HomeContext : public QObject, public Context<HomeContextData> {
    Q_OBJECT

public:
    explicit HomeContext(ContextInternal& navigation) : Context(navigation) {}

    /// These clear the history. While the home screen is shown they only switch its tab.
    void OpenMenuHomeScreen();
    void OpenFriendsHomeScreen();
    void OpenClansHomeScreen();
    void OpenShopHomeScreen(ShopTabID desiredShopTabId);
    void OpenBookHomeScreen(PageData pageData);
    void OpenHomeScreenByTabId(NavigationBarTab tabId);

    /// These keep the history, so that going back returns to the caller's screen.
    void OpenSettingsScreen();
    void OpenProfileScreen() { emit ProfileScreenRequested(); }

signals:
    /// Answered by the profile's context, which knows whether to show the profile or its set-up.
    void ProfileScreenRequested();
    /// The settings screen has been entered, or left.
    void SettingsEntered();
    void SettingsLeft();

private:
    void OpenHome(HomeContextData data);
    void OnExit() override { OpenMenuHomeScreen(); }
};

class HomeContextState : public ContextState<HomeContextData> {
public:
    ChessScreen OnEnter() override;
    void OnLeave() override;
};

class SettingsContextState : public ContextState<HomeContextData> {
public:
    explicit SettingsContextState(HomeContext& context) : _context(context) {}

    ChessScreen OnEnter() override;
    void OnLeave() override;

private:
    HomeContext& _context;
};

} // namespace Chess

#pragma once

#include "runtime/task.h"

#include <QStringList>

#include <map>

namespace Chess {

/// What happens between launch and the home screen, in this order.
enum class StartUpStep {
    // Before the splash.
    /// All services exist and the window is open: connect signals here.
    Window,
    CheckConnection,
    LoadRemoteConfig,
    NotificationHandler,
    OnlineService,
    OnlineModule,
    PushConnection,

    // The splash's bar is at 0.
    Consent,
    EnableCollectingData,
    DefinedTransactions,
    UserRepository,
    ClansRepository,
    UserActivity,
    LiveOpsRepository,
    RoomsRepository,
    Segmentation,
    LogStartApplication,
    MigrateStorage,
    // 1
    Products,
    // 2
    /// Avatars, skins, tournament data and consumables, all at once.
    Catalogues,
    /// Skins, avatars and consumables sign up to be cleared with the account.
    RegisterClearables,
    // 3
    ConnectStore,
    Advertisement,
    // 4
    FirstTutorialStatus,
    RateApp,
    /// Given five seconds, and not stopped after them.
    LoadAppOpenAd,
    // 5
    ShowAppOpenAd,
    /// Sets `WasOpenedByInvitation`.
    FriendInvitation,
};

/// What each feature does at each step of start-up. A step that fails is reported, and the game goes on.
class StartUpSteps : public LifetimeOwner {
public:
    /// The action may take a `std::stop_token`, and may return a task, which start-up then waits for.
    /// The actions of one step start in the order in which they were added, and run together.
    template <class Action>
    void Add(StartUpStep step, Action action) {
        if constexpr (std::is_invocable_v<Action>) {
            Add(step, [action](std::stop_token) { return action(); });
        } else {
            _actions.emplace(step, [action](std::stop_token token) { return Perform(action, token); });
        }
    }

    /// Runs the steps from the first to the last, both included.
    Task<> Run(StartUpStep first, StartUpStep last, std::stop_token token);

    /// The game then opens on the friends tab.
    bool WasOpenedByInvitation = false;
    /// Views that start-up shows before the splash's, such as panels and the consent form, in the order in
    /// which they come. They are read while the window opens.
    QStringList FirstViews;

private:
    template <class Action>
    static Task<> Perform(Action action, std::stop_token token) {
        try {
            if constexpr (std::is_void_v<decltype(action(token))>) {
                action(token);
            } else {
                co_await action(token);
            }
        } catch (const std::exception&) {
            // Stopping here would leave the player on the splash for good, with no way on.
            ReportUnhandled(std::current_exception());
        }
    }

    std::multimap<StartUpStep, std::function<Task<>(std::stop_token)>> _actions;
};

} // namespace Chess

#pragma once

#include "game/panels/matching_player_panel.h"
#include "online/screens/context/generic_online_context_state.h"

namespace Chess::Online {

/// The keys of what the matchmaking screen says; by default those of a quick game.
struct MatchmakingLocalizationKeys {
    QString SearchingOpponentKey = "quick_match_searching_opponent";
    QString SearchingOpponentErrorKey = "quick_match_searching_opponent_error";
    QString SearchingOpponentCompleteKey = "quick_match_searching_opponent_complete";
    QString SearchingOpponentNotFoundKey = "quick_match_searching_opponent_not_found";
};

/// What a mode tells the one matchmaking screen. `QuickMatchmakingContextState` is the example.
class GenericMatchmakingContextState : public GenericOnlineContextState {
public:
    using GenericOnlineContextState::GenericOnlineContextState;

    ChessScreen OnEnter() override;
    void OnLeave() override;
    bool CanShowNotifications() const override { return false; }

    /// One of the functions of tickets.h. The task may outlive the state.
    virtual Task<Ticket> CreateTicket(std::stop_token token) = 0;
    virtual MatchmakingLocalizationKeys GetLocalizationKeys() const { return {}; }
    virtual Game::AnimationKind GetWaitingAnimationKind() const { return Game::AnimationKind::Carousel; }
    virtual void RequestBackFromMatchmaking() = 0;
    virtual void OpenProfileSetup() { _mode.Context.OpenProfileSetupScreen(); }
    /// If it stops, the search ends as "not found", with no retry.
    virtual std::stop_token GetAdditionalToken() const { return {}; }
    /// The screen is about to search anew for data that replaced the data of its earlier search.
    virtual void PrepareSearchAnew() {}

    void OpenGame(MatchPtr match, Accounts::UserPtr opponent);

protected:
    /// Reports the start, and calls the context's `OpenGameScreen` with the mode's game state.
    virtual void OpenGameScreen(MatchPtr match, Accounts::UserPtr opponent) = 0;

    /// To the newest screen of that type, or else out of the online context.
    template <class TState>
    Task<> BackToOrExit() {
        OnlineGameContext& context = _mode.Context;
        if (!co_await context.Back<TState>() && context.IsActive()) {
            Forget(context.Exit());
        }
    }

private:
    bool _shouldChangeStatusToDefaultOnLeave = true;
};

} // namespace Chess::Online

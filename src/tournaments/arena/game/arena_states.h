// The arena's screens in the online context: the hub, matchmaking, and the game.
#pragma once

#include "online/screens/context/generic_game_context_state.h"
#include "online/screens/context/generic_matchmaking_context_state.h"
#include "tournaments/arena/game/arena_summary_popup_data.h"

namespace Chess::Arena {

class ArenaEntrance;

// Carries no tournament itself: that reaches the hub's view model through
// ArenaEntrance::PrepareHub, which has to run before this state is entered.
class ArenaHubContextState : public ContextState<Online::OnlineGameContextData> {
public:
    ChessScreen OnEnter() override;
    void OnLeave() override;
};

class ArenaMatchmakingContextState : public Online::GenericMatchmakingContextState {
public:
    ArenaMatchmakingContextState(Online::OnlineModeServices& services, ArenaEntrance& entrance)
        : GenericMatchmakingContextState(services), _entrance(entrance) {}

    Task<Online::Ticket> CreateTicket(std::stop_token token) override;
    // Returns at once while ReturnToHub goes on as a task of its own, so the screen can still be
    // left before that is done.
    void RequestBackFromMatchmaking() override { Forget(ReturnToHub()); }

private:
    void OpenGameScreen(Online::MatchPtr match, Accounts::UserPtr opponent) override;
    Task<> ReturnToHub();

    // Held by reference, so the entrance has to outlive this state.
    ArenaEntrance& _entrance;
};

/// Every way out of it leads to the hub, with the ranking open.
class ArenaGameContextState : public Online::GenericGameContextState {
public:
    ArenaGameContextState(Online::OnlineModeServices& services, ArenaEntrance& entrance)
        : GenericGameContextState(services), _entrance(entrance) {}

    void IncrementGamesPlayed() override;

private:
    void RecordResult(const std::optional<Online::CompleteGame>& game) override;
    void ForgetGame() override;
    void LeaveGame() override { Forget(ReturnToHub()); }
    Task<> PrepareSummaryPopup() override;
    SummaryPopup DescribeSummaryPopup(Results::PopupData data) override;
    bool AsksForRating(const Results::PopupData& data, SummaryButton button) const override;
    Task<> ReturnToHub();

    ArenaEntrance& _entrance;
    // Null until PrepareSummaryPopup has run, and after it too if no arena runs any more.
    ArenaTournamentPtr _tournament;
    // Shared with the popup's data, so a summary opened again for this game finds the standing and
    // the watched video of the first one.
    const std::shared_ptr<ArenaGameProgress> _progress = std::make_shared<ArenaGameProgress>();
};

} // namespace Chess::Arena

#pragma once

// The screens of the blitz tournament, in their order. It is "fake" in that only the player's own games are
// real: each is a quick game, whose opponent wears the avatar of the bracket's.

#include "liveops/blitz_tournament/model/tournament_logic_manager.h"
#include "online/screens/context/generic_game_context_state.h"
#include "online/screens/context/generic_matchmaking_context_state.h"

namespace Chess::LiveOps {

/// A screen between games, which leaves the player's online status as it is.
class FakeTournamentContextState : public ContextState<Online::OnlineGameContextData> {
public:
    ChessScreen OnEnter() override;
    void OnLeave() override;

protected:
    explicit FakeTournamentContextState(ChessScreen screen) : _screen(screen) {}

private:
    ChessScreen _screen;
};

struct FakeTournamentCollectingPlayersContextState : FakeTournamentContextState {
    FakeTournamentCollectingPlayersContextState()
        : FakeTournamentContextState(ChessScreen::FakeTournamentCollectingPlayers) {}
};

struct FakeTournamentLadderContextState : FakeTournamentContextState {
    FakeTournamentLadderContextState() : FakeTournamentContextState(ChessScreen::FakeTournamentLadder) {}
};

class FakeTournamentMatchmakingContextState : public Online::GenericMatchmakingContextState {
public:
    using GenericMatchmakingContextState::GenericMatchmakingContextState;

    Task<Online::Ticket> CreateTicket(std::stop_token token) override;
    Online::MatchmakingLocalizationKeys GetLocalizationKeys() const override;
    Game::AnimationKind GetWaitingAnimationKind() const override { return Game::AnimationKind::Fade; }
    void RequestBackFromMatchmaking() override { Forget(BackToOrExit<FakeTournamentLadderContextState>()); }

private:
    void OpenGameScreen(Online::MatchPtr match, Accounts::UserPtr opponent) override;
};

/// In the bracket, a draw counts as a win.
class FakeTournamentGameContextState : public Online::GenericGameContextState {
public:
    FakeTournamentGameContextState(Online::OnlineModeServices& services, TournamentLogicManager& tournament)
        : GenericGameContextState(services), _tournament(tournament) {}

private:
    void RecordResult(const std::optional<Online::CompleteGame>& game) override;
    void LeaveGame() override { Forget(_mode.Context.Back<FakeTournamentLadderContextState>()); }
    SummaryPopup DescribeSummaryPopup(Results::PopupData data) override;
    bool AsksForRating(const Results::PopupData& data, SummaryButton button) const override;

    TournamentLogicManager& _tournament;
    /// The stage of this game, which the bracket leaves behind with a win.
    UserProgress _currentProgress = UserProgress::QUARTERFINAL;
};

} // namespace Chess::LiveOps

/*
 * Carries a tournament game from the search for an opponent to its summary. Matchmaking requests a
 * quick ticket for the chosen room and opens the game, which then writes its result into the
 * bracket. RecordResult has to come before DescribeSummaryPopup, because it stores the stage from
 * which the reward and the kind of popup are chosen.
 */
#include "liveops/blitz_tournament/flow/fake_tournament_states.h"

#include "core/analytics/user_activity.h"
#include "core/log/log.h"
#include "liveops/blitz_tournament/summary/summary_tournament_popup_view_model.h"
#include "online/match/matchmaking/tickets.h"

namespace Chess::LiveOps {

using Results::Outcome;

ChessScreen FakeTournamentContextState::OnEnter() {
    Log::Info("enter", this);
    return _screen;
}

void FakeTournamentContextState::OnLeave() {
    Log::Info("leave", this);
}

Task<Online::Ticket> FakeTournamentMatchmakingContextState::CreateTicket(std::stop_token token) {
    return Online::CreateTicketQuick(Data().Room.RoomId, _mode.OnlineService, std::move(token));
}

Online::MatchmakingLocalizationKeys FakeTournamentMatchmakingContextState::GetLocalizationKeys() const {
    return {"tournament_searching_opponent", "tournament_searching_opponent_error",
            "tournament_searching_opponent_complete", "tournament_searching_opponent_not_found"};
}

void FakeTournamentMatchmakingContextState::OpenGameScreen(Online::MatchPtr match,
                                                           Accounts::UserPtr opponent) {
    _mode.Activity.FakeTournamentGameStart();
    _mode.Context.OpenGameScreen<FakeTournamentGameContextState>(std::move(match), std::move(opponent));
}

void FakeTournamentGameContextState::RecordResult(const std::optional<Online::CompleteGame>& game) {
    const Outcome outcome = Online::OutcomeOf(game);
    // Read before the result is set, since a win moves the bracket on: after a won quarterfinal,
    // the summary would otherwise show the semifinal's reward.
    _currentProgress = _tournament.Progress().CurrentUserProgress();
    const bool won = outcome != Outcome::Lose;
    _tournament.Progress().SetTournamentGameResult(won ? GameStatus::WON : GameStatus::LOST);
    if (won) {
        // The stage is won, also by a draw: the player goes on in the bracket.
        switch (_currentProgress) {
        case UserProgress::QUARTERFINAL:
            _mode.Activity.FakeTournamentWinQuarterfinal();
            break;
        case UserProgress::SEMIFINAL:
            _mode.Activity.FakeTournamentWinSemifinal();
            break;
        case UserProgress::FINAL:
            _mode.Activity.FakeTournamentWinFinal();
            break;
        }
    }
    // The room gets the real outcome, so a draw stays a draw there although the bracket counts it
    // as a win.
    RecordInRoom(Data().Room.RoomId, outcome);
}

auto FakeTournamentGameContextState::DescribeSummaryPopup(Results::PopupData data) -> SummaryPopup {
    // The data must hold online progress; std::get throws for any other alternative.
    std::get<Results::OnlineProgressData>(data.Data).Reward =
        _tournament.GetTournamentReward(_currentProgress);
    // Only the final's popup is told whether the tournament is won; the earlier stages use the
    // common tag.
    if (_currentProgress != UserProgress::FINAL) {
        return {SummaryTournamentPopupViewModel::Tag, TournamentSummaryPopupData{std::move(data)}};
    }
    return {SummaryTournamentPopupViewModel::FinalTag,
            TournamentSummaryPopupData{std::move(data), _tournament.IsTournamentWon()}};
}

bool FakeTournamentGameContextState::AsksForRating(const Results::PopupData& data,
                                                   SummaryButton button) const {
    // A draw doesn't ask for a rating, even though it wins the stage.
    return data.Result == Outcome::Win && !data.Reappear && button != SummaryButton::Analysis;
}

} // namespace Chess::LiveOps

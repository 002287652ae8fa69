/*
 * Moves the player between the arena's hub, matchmaking and game. Matchmaking creates the ticket
 * and opens the game, and both of them go back by fetching the current tournament, handing it to
 * the hub through PrepareHub and then navigating. The game also keeps the arena's counters and
 * supplies the summary popup with its tournament and progress.
 */
#include "tournaments/arena/game/arena_states.h"

#include "account/storage/stats.h"
#include "core/analytics/user_activity.h"
#include "core/log/log.h"
#include "online/match/matchmaking/tickets.h"
#include "tournaments/arena/game/summary_arena_popup_view_model.h"
#include "tournaments/arena/hub/arena_entrance.h"

namespace Chess::Arena {

namespace {

/// The statistics count arena games as games of this room.
constexpr auto StatisticsRoomId = "pawn-blitz";

} // namespace

ChessScreen ArenaHubContextState::OnEnter() {
    Log::Info("enter", this);
    return ChessScreen::ArenaHub;
}

void ArenaHubContextState::OnLeave() {
    Log::Info("leave", this);
}

Task<Online::Ticket> ArenaMatchmakingContextState::CreateTicket(std::stop_token token) {
    return Online::CreateTicketArena(Data().Room.RoomId, _mode.OnlineService, std::move(token));
}

void ArenaMatchmakingContextState::OpenGameScreen(Online::MatchPtr match, Accounts::UserPtr opponent) {
    _mode.Activity.ArenaGameStart();
    _mode.Context.OpenGameScreen<ArenaGameContextState>(std::move(match), std::move(opponent));
}

Task<> ArenaMatchmakingContextState::ReturnToHub() {
    const ArenaTournamentPtr tournament = co_await _entrance.CurrentTournament();
    // The player may have left while the tournament was loading; going on would prepare a hub and
    // navigate from a screen that is gone.
    ThrowIfCanceled(UntilLeft());
    _entrance.PrepareHub(tournament, false);
    co_await BackToOrExit<ArenaHubContextState>();
}

void ArenaGameContextState::IncrementGamesPlayed() {
    GenericGameContextState::IncrementGamesPlayed();
    _mode.Stats.IncrementArenaGamesPlayed();
}

void ArenaGameContextState::ForgetGame() {
    // Its fee has come back, so a first game stays free.
    auto& played = _mode.Stats.Stored.ArenaGamesPlayed;
    // A count of 1 goes back to 0, which IsNextGameFree reads as free; a count of 0 stays 0
    // instead of turning negative.
    played.Set(std::max(played.Value() - 1, 0));
}

void ArenaGameContextState::RecordResult(const std::optional<Online::CompleteGame>& game) {
    RecordInRoom(StatisticsRoomId, Online::OutcomeOf(game));
}

Task<> ArenaGameContextState::PrepareSummaryPopup() {
    // Has to finish before DescribeSummaryPopup, which copies this pointer into the popup's data.
    _tournament = co_await _entrance.CurrentTournament();
}

auto ArenaGameContextState::DescribeSummaryPopup(Results::PopupData data) -> SummaryPopup {
    return {SummaryArenaPopupViewModel::Tag, ArenaSummaryPopupData{_tournament, std::move(data), _progress}};
}

bool ArenaGameContextState::AsksForRating(const Results::PopupData& data, SummaryButton button) const {
    return data.Result == Results::Outcome::Win && button != SummaryButton::Analysis;
}

Task<> ArenaGameContextState::ReturnToHub() {
    // Asked anew, since _tournament is null until a summary has been prepared and may be outdated
    // by now.
    const ArenaTournamentPtr tournament = co_await _entrance.CurrentTournament();
    ThrowIfCanceled(UntilLeft());
    // The hand-over must be in place before the hub comes back; true makes it open the ranking.
    _entrance.PrepareHub(tournament, true);
    Forget(_mode.Context.Back<ArenaHubContextState>());
}

} // namespace Chess::Arena

/*
 * Leads a quick game from the list of rooms through matchmaking to the board and back. The
 * matchmaking state asks for a ticket for the chosen room and opens the game's state once there is
 * an opponent. That state reports start, end or void through `QuickGameEvents` and takes the
 * listeners' `WonLiveOps` back to the rooms.
 */
#include "online/screens/quick/quick_states.h"

#include "account/storage/stats.h"
#include "core/analytics/user_activity.h"
#include "core/log/log.h"
#include "online/match/matchmaking/tickets.h"
#include "online/screens/quick/quick_game_events.h"

namespace Chess::Online {

ChessScreen QuickRoomsContextState::OnEnter() {
    Log::Info("enter", this);
    SetOnlineStatusAvailableToPlay();
    _mode.Activity.GameOnlineEnter();
    return ChessScreen::QuickRoomsList;
}

void QuickRoomsContextState::OnLeave() {
    Log::Info("leave", this);
}

Task<Ticket> QuickMatchmakingContextState::CreateTicket(std::stop_token token) {
    return CreateTicketQuick(Data().Room.RoomId, _mode.OnlineService, std::move(token));
}

void QuickMatchmakingContextState::OpenGameScreen(MatchPtr match, Accounts::UserPtr opponent) {
    // Counted when an opponent is found, so a search that is given up is not counted as a game.
    _mode.Activity.QuickGameStart();
    _mode.Context.OpenGameScreen<QuickGameContextState>(std::move(match), std::move(opponent));
}

ChessScreen QuickGameContextState::OnEnter() {
    // The reset comes before the signal: a point from the last game is gone, and whatever a
    // listener sets on `GameEntered` stays.
    _events.WonLiveOps = false;
    emit _events.GameEntered();
    return GenericGameContextState::OnEnter();
}

void QuickGameContextState::RecordResult(const std::optional<CompleteGame>& game) {
    // The room's record is written before the signal, so listeners to `GameEnded` already find
    // this game in it.
    RecordInRoom(Data().Room.RoomId, OutcomeOf(game));
    emit _events.GameEnded(OutcomeOf(game));
    // A game that was quit brings no summary to count it.
    if (!game) {
        _mode.Stats.IncrementOnboardingGamesIfNeeded();
    }
}

void QuickGameContextState::ForgetGame() {
    // Neither the room's record nor the onboarding count is touched here, unlike in
    // `RecordResult`.
    emit _events.GameVoided();
}

void QuickGameContextState::LeaveGame() {
    // Listeners must have set the flag by now; a later change misses this return to the rooms.
    _mode.Context.OpenQuickGameRoomsScreen(_events.WonLiveOps);
}

} // namespace Chess::Online

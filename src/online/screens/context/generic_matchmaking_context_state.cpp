/*
 * Keeps the player's status at playing during a search, and gives it back on leaving unless a game
 * was found.
 */
#include "online/screens/context/generic_matchmaking_context_state.h"

#include "core/log/log.h"

namespace Chess::Online {

ChessScreen GenericMatchmakingContextState::OnEnter() {
    Log::Info("enter", this);
    _visit.Restart();
    _shouldChangeStatusToDefaultOnLeave = true;
    SetOnlineStatusPlaying();
    return ChessScreen::GenericMatchmaking;
}

void GenericMatchmakingContextState::OnLeave() {
    _visit.Cancel();
    if (_shouldChangeStatusToDefaultOnLeave) {
        SetOnlineStatusAvailableToPlay();
    }
    Log::Info("leave", this);
}

void GenericMatchmakingContextState::OpenGame(MatchPtr match, Accounts::UserPtr opponent) {
    // Must come before the game screen opens, since that leaves this state and OnLeave would
    // report the player as free.
    _shouldChangeStatusToDefaultOnLeave = false;
    OpenGameScreen(std::move(match), std::move(opponent));
}

} // namespace Chess::Online

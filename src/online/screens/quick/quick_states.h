/*
 * Declares the three states of a quick game: choosing a room, searching and playing. Each builds
 * on a generic online state and overrides only what is particular to rooms, such as the ticket,
 * the way back and the recording of results. The game's state also needs the events object, which
 * the other two do without.
 */
#pragma once

#include "online/screens/context/generic_game_context_state.h"
#include "online/screens/context/generic_matchmaking_context_state.h"

namespace Chess::Online {

class QuickGameEvents;

class QuickRoomsContextState : public GenericOnlineContextState {
public:
    using GenericOnlineContextState::GenericOnlineContextState;

    ChessScreen OnEnter() override;
    void OnLeave() override;
};

class QuickMatchmakingContextState : public GenericMatchmakingContextState {
public:
    using GenericMatchmakingContextState::GenericMatchmakingContextState;

    Task<Ticket> CreateTicket(std::stop_token token) override;
    // The task is started and left to itself, so this returns before the way back is finished.
    void RequestBackFromMatchmaking() override { Forget(BackToOrExit<QuickRoomsContextState>()); }

private:
    void OpenGameScreen(MatchPtr match, Accounts::UserPtr opponent) override;
};

/// A game in one of the server's rooms, against whoever else was searching there.
class QuickGameContextState : public GenericGameContextState {
public:
    // The events object is kept by reference and has to outlive the state.
    QuickGameContextState(OnlineModeServices& services, QuickGameEvents& events)
        : GenericGameContextState(services), _events(events) {}

    ChessScreen OnEnter() override;

private:
    // An empty `game` means that the player quit, and still counts as a result.
    void RecordResult(const std::optional<CompleteGame>& game) override;
    void ForgetGame() override;
    void LeaveGame() override;

    QuickGameEvents& _events;
};

} // namespace Chess::Online

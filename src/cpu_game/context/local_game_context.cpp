/*
 * Turns requests to open the setup or the game into context states, each of which names its screen
 * when it is entered.
 */
#include "cpu_game/context/local_game_context.h"

#include "core/log/log.h"
#include "ui/framework/home/home_context.h"

namespace Chess::CpuGame {

void LocalGameContext::OpenSelectNewGameScreen() {
    Forget(SetState<NewLocalGameContextState>());
}

void LocalGameContext::OpenGameScreen() {
    // Nothing here waits for the change, so callers mustn't count on the screen being open on
    // return.
    Forget(SetState<LocalGameContextState>());
}

void LocalGameContext::OnExit() {
    _home.OpenMenuHomeScreen();
}

ChessScreen NewLocalGameContextState::OnEnter() {
    Log::Info("enter", this);
    return ChessScreen::SelectNewGame;
}

void NewLocalGameContextState::OnLeave() {
    Log::Info("leave", this);
}

ChessScreen LocalGameContextState::OnEnter() {
    Log::Info("enter", this);
    return ChessScreen::Game;
}

void LocalGameContextState::OnLeave() {
    Log::Info("leave", this);
}

} // namespace Chess::CpuGame

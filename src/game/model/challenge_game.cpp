#include "game/model/challenge_game.h"

#include "core/config/game_remote_config.h"

namespace Chess::Game {

void ChallengeGame::StartGame() {
    SetUp(_puzzle.Player, _puzzle.Fen, _puzzle.Len, _services.RemoteConfig.GetCpuChallengeLevel());
    PlayNewGame();
}

void ChallengeGame::ResetGame() {
    SetState<PauseGameState>();
    Ending().ResetDelayedEndGameShow();
    StartGame();
    OnPopupHide();
}

void ChallengeGame::LockBoard() {
    Board().FinishFlights();
    Actions().Clear();
    SetState<GameOverState>();
}

Task<MoveObject> ChallengeGame::HintSearch() {
    return Engine().GetMateAsync(InitialFen(), GetLen(), AvailableMoves());
}

} // namespace Chess::Game

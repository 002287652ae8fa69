#include "game/model/challenge_game.h"

#include "core/config/game_remote_config.h"

namespace Chess::Game {

void ChallengeGame::StartGame() {
    Play(_puzzle.Len);
}

void ChallengeGame::ResetGame() {
    SetState<PauseGameState>();
    Ending().ResetDelayedEndGameShow();
    // A restart is from the puzzle's own position, also when the puzzle was shown with moves played.
    Play({});
    OnPopupHide();
}

void ChallengeGame::Play(const QString& len) {
    SetUp(_puzzle.Player, _puzzle.Fen, len, _services.RemoteConfig.GetCpuChallengeLevel());
    PlayNewGame();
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

/*
 * Works out whether a button may be used from the game's state and the screen's own flag, and
 * emits `changed` only when the answer differs from the stored one.
 */
#include "game/controls/game_button_interactability.h"

#include "game/model/chess_game.h"

namespace Chess::Game {

GameButtonInteractabilityController::GameButtonInteractabilityController(ChessGame& game,
                                                                         bool disabledWhenGameOver)
    : _game(game), _disabledWhenGameOver(disabledWhenGameOver) {
    connect(&game, &ChessGame::OnStateChangedAction, this, &GameButtonInteractabilityController::UpdateState);
    // The signal reports later changes only, so the first answer is worked out here.
    UpdateState();
}

void GameButtonInteractabilityController::UpdateState() {
    if (!_updateStateEnabled) {
        return;
    }
    const bool isInteractable =
        _customFlag && !_game.IsAnimating() && !(_disabledWhenGameOver && _game.IsGameOver());
    if (isInteractable != _isInteractable) {
        _isInteractable = isInteractable;
        emit changed();
    }
}

void GameButtonInteractabilityController::SetCustomFlag(bool customFlag) {
    // Stored even while updates are frozen; it then counts at the first update after they are
    // enabled again.
    _customFlag = customFlag;
    UpdateState();
}

} // namespace Chess::Game

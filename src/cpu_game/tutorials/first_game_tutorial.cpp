/*
 * Runs the guidance as a loop over game events: a turn change asks for a hint, and a later change
 * of game state finds the hinted move and demonstrates it with a pulsing piece and a moving hand.
 * A flag links the request to its answer, and a counter ends the unasked hints. Every visible
 * change goes through the shared view state and is announced by Changed.
 */
#include "cpu_game/tutorials/first_game_tutorial.h"

#include "core/analytics/user_activity.h"
#include "game/tutorial/tutorial_storage.h"

namespace Chess::CpuGame {

using namespace Game;
using Tutorial = TutorialFirstGameWithCpuController;

Tutorial::TutorialFirstGameWithCpuController(ChessGame& game, HintController& hint, UndoController& undo,
                                             TutorialServices& services, Clock& clock)
    : _game(game), _services(services), _clock(clock),
      _state{.IsGuided = services.Stored.IsFirstGame(TutorialStatus::NOT_STARTED)} {
    // Returning here leaves the game's events unconnected, so no handler below ever runs in an
    // unguided game.
    if (!_state.IsGuided) {
        return;
    }
    for (ActionsController* action : std::initializer_list<ActionsController*>{&hint, &undo}) {
        action->SetFreeActionsEnabled(true);
        action->UpdateState();
    }
    // The initialiser list has already read the stored status, so this write cannot change whether
    // this game is guided.
    services.Stored.TutorialFirstGameWithCpuStatus.Set(TutorialStatus::STARTED);
    services.Activity.CpuFirstGameTutorialStarted();

    connect(&game.Events(), &GameEventsComponent::turnChangeEvent, this, &Tutorial::OnPlayerTurn);
    connect(&game.Events(), &GameEventsComponent::gameStateChangedEvent, this, &Tutorial::OnGameStateChanged);
    connect(&game.Events(), &GameEventsComponent::promotionGameEvent, this, &Tutorial::StopDemonstrations);
    // A hint that fails uses up none of the unasked ones: the next turn asks again.
    connect(&game, &ChessGame::OnHintFailed, this, [this] { _isAutomaticHintAwaited = false; });
}

void Tutorial::OnBackButtonPressed() {
    if (_state.IsGuided) {
        _services.Stored.TutorialFirstGameWithCpuStatus.Set(TutorialStatus::COMPLETED);
    }
}

void Tutorial::OnPlayerTurn() {
    // The counter rises when a hint is shown, not when it is asked for. After three shown hints,
    // the next turn change starts the button loop instead. The loop flag is set after the stop,
    // which would clear it.
    if (_usedAutomaticHintsOnStart >= AutomaticHintsOnStart) {
        StopDemonstrations();
        _state.IsHintButtonLoopRunning = true;
        emit Changed();
    } else if (_game.CanUseHint()) {
        // Raised before the call, so that an answer or a failure arriving during it already finds
        // the flag.
        _isAutomaticHintAwaited = true;
        _game.DoHint();
    }
}

void Tutorial::OnGameStateChanged() {
    // A finished board has no move left to show.
    if (_game.IsAnimating() || _game.IsGameOver()) {
        return StopDemonstrations();
    }
    const std::optional<MoveObject>& hint = _game.CurrentPlayer().BestMove();
    if (!hint) {
        return;
    }
    // Taking the flag down at once makes one request count once, even if the state changes again
    // while the same best move is set.
    if (std::exchange(_isAutomaticHintAwaited, false)) {
        ++_usedAutomaticHintsOnStart;
        Demonstrate(*hint);
    } else if (_usedAutomaticHintsOnStart >= AutomaticHintsOnStart &&
               _game.IsInState<PlayerTurnGameState>()) {
        // Only while the player may move: a pause (a hint on its way, a promotion choice, a draw question)
        // would show the hint before, or over, the question.
        Demonstrate(*hint);
    }
}

void Tutorial::Demonstrate(const MoveObject& move) {
    StopDemonstrations();
    if (ChessPiece* piece = _game.Board().PeekPiece(move.firstSquare)) {
        _pulsingTile = move.firstSquare;
        piece->PlayAnimation();
    }
    PressLater(move.firstSquare, move.secondSquare, IdleTimeToStartHandAnimation, TimeBetweenHandsAnimation);
}

// Each press swaps the tiles and the waits. With 4500 and 1500 ms, the first tile is pressed at
// 4.5 s, the second at 6 s and the first again at 10.5 s.
void Tutorial::PressLater(int tile, int nextTile, Duration wait, Duration nextWait) {
    _hands = _clock.After(wait, [=, this] {
        _state.HandTile = tile;
        emit Changed();
        PressLater(nextTile, tile, nextWait, wait);
    });
}

void Tutorial::StopDemonstrations() {
    if (ChessPiece* piece = _game.Board().PeekPiece(std::exchange(_pulsingTile, NoTile))) {
        piece->StopAnimation();
    }
    _hands.Stop();
    // Starting from a fresh state removes the hand and the button loop; IsGuided has to be
    // repeated because it defaults to false.
    _state = {.IsGuided = true};
    emit Changed();
}

} // namespace Chess::CpuGame

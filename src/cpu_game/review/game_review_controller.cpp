/*
 * Replays a finished game on its board by moving an index through the list of half-moves, where -1
 * is the position before the first. The end of the game enables it; until then requests to move
 * are dropped. Each request becomes a step in a queue, and one loop takes the steps in turn: it
 * changes the index, plays the engine's actions, signals the new position and waits for the board
 * to come to rest. The index changes inside a step, not when the step is asked for.
 */
#include "cpu_game/review/game_review_controller.h"

#include "core/texts/len_utils.h"
#include "cpu_game/context/game_screen_services.h"
#include "runtime/format.h"

namespace Chess::CpuGame {

using Engine::ActionList;

GameReviewController::GameReviewController(Game::ChessGame& game, GameScreenServices& services)
    : _game(game), _services(services) {
    Observe(game, &Game::ChessGame::OnGameOverAction, [this] { Enable(); });
}

// The indicator counts from 1, so index 4 of 10 half-moves reads "5/10", and the start position
// reads "0/10".
GameReviewViewState GameReviewController::State() const {
    return {
        .IsEnabled = _isEnabled,
        .CanMoveBack = _currentMoveIndex > StartPosition,
        .CanMoveForward = _currentMoveIndex < LastMoveIndex(),
        .CurrentMoveIndex = _currentMoveIndex,
        .LastMoveIndex = LastMoveIndex(),
        .TurnIndicator = Format("{0}/{1}", _currentMoveIndex + 1, _movesHistory.size()),
        .IsVisible = _isVisible,
    };
}

// The start position, -1, takes the first 0 half-moves and so gives an empty record.
QString GameReviewController::GetCurrentMoveIndexLen() const {
    return LENUtils::JoinLen(_movesHistory.first(_currentMoveIndex + 1));
}

void GameReviewController::Enable() {
    // The flag goes up before anything else because Enqueue refuses steps without it, and the
    // saved position below is reached through Enqueue. A repeated call changes nothing.
    if (std::exchange(_isEnabled, true)) {
        return;
    }
    _game.Engine().SetInReviewMode(true);
    _movesHistory = LENUtils::SplitLen(_game.GetLen());
    // The board still shows the final position, so the index starts there without a step.
    _currentMoveIndex = LastMoveIndex();

    // A review that was saved for another game has nothing to say about this one.
    Results::GameReviewSave& save = _services.ReviewSave;
    save.Load();
    if (save.Exist() && save.Len == _game.GetLen()) {
        MoveToSpecificPosition(save.MoveIndex);
    }
    // Sent even if no step was played, so that listeners learn that the review has begun.
    emit OnPositionChanged();
}

void GameReviewController::MoveForward() {
    Enqueue([this] {
        if (_currentMoveIndex >= LastMoveIndex()) {
            return ActionList();
        }
        // Taken before the index goes up, because the engine is given the record without the move
        // it is to play.
        const QString shown = GetCurrentMoveIndexLen();
        return _game.Engine().PlayMove(_game.InitialFen(), shown, _movesHistory[++_currentMoveIndex]);
    });
}

void GameReviewController::MoveBack() {
    Enqueue([this] {
        if (_currentMoveIndex == StartPosition) {
            return ActionList();
        }
        // Here too the record is taken before the index changes: it must still hold the move to be
        // undone.
        const QString shown = GetCurrentMoveIndexLen();
        --_currentMoveIndex;
        return _game.Engine().Undo(_game.InitialFen(), shown, 1);
    });
}

void GameReviewController::MoveToSpecificPosition(int moveIndex, bool forceMove) {
    // A stored or a timeline's index may lie outside this record, which can't be read past its end.
    Enqueue([this, forceMove, target = std::clamp(moveIndex, StartPosition, LastMoveIndex())] {
        if (std::exchange(_currentMoveIndex, target) == target && !forceMove) {
            return ActionList();
        }
        return _game.Engine().SetPosition(_game.InitialFen(), GetCurrentMoveIndexLen());
    });
}

void GameReviewController::AppendLen(const QString& len) {
    if (len.size() < _game.GetLen().size()) {
        return;
    }
    // The new record is split and joined again so that both sides of the comparison have the same
    // form.
    const bool isShown = GetCurrentMoveIndexLen() == LENUtils::JoinLen(LENUtils::SplitLen(len));
    _movesHistory = LENUtils::SplitLen(len);
    // If the board already shows the whole new record, moving the index is enough. Otherwise the
    // position is set by force, since the index may already equal the new last one while the board
    // shows something else.
    if (isShown) {
        _currentMoveIndex = LastMoveIndex();
        emit OnPositionChanged();
    } else {
        MoveToSpecificPosition(LastMoveIndex(), true);
    }
}

void GameReviewController::SetVisibility(bool isVisible) {
    if (std::exchange(_isVisible, isVisible) != isVisible) {
        emit OnVisibilityChanged();
    }
}

void GameReviewController::Enqueue(Step step) {
    if (!_isEnabled) {
        return;
    }
    _steps.push_back(std::move(step));
    // A size of 1 means that no loop is running, because a running step stays in the queue until
    // it is done. Later steps are picked up by the loop already at work.
    if (_steps.size() == 1) {
        Forget(TakeSteps());
    }
}

Task<> GameReviewController::TakeSteps() {
    // Whichever way the loop ends, the queue must be left empty. A step left over would keep the
    // size above 1 at the next request, and no new loop would start.
    const auto dropTheRest = Finally([this] { _steps.clear(); });
    for (; !_steps.empty(); _steps.pop_front()) {
        const ActionList actions = _steps.front()();
        if (actions.empty()) {
            continue;
        }
        _game.Actions().Play(actions);
        // Listeners hear of the new index while the piece is still moving; the players' marks wait
        // until the board is idle.
        emit OnPositionChanged();
        co_await _services.Time.WaitUntil([this] { return _game.Actions().IsIdle(); }, Lifetime());
        MarkPlayers();
    }
}

void GameReviewController::MarkPlayers() {
    const QString len = GetCurrentMoveIndexLen();
    Game::EngineComponent& engine = _game.Engine();
    const bool hasWhiteMoved = _currentMoveIndex % 2 == 0;
    for (Game::Player* player : {_game.Players().GetCurrentPlayer(), _game.Players().GetWaitingPlayer()}) {
        // Each side's arrow shows its own last move: the one just made, or the one before it.
        const bool hasMoved = (player->Color == PlayerColor::White) == hasWhiteMoved;
        // At index 4 White has just moved, so White shows half-move 4 and Black 3. At index 0
        // Black gets -1 and so no last move, and at the start position neither side has one.
        const int ownLastMove = hasMoved ? _currentMoveIndex : _currentMoveIndex - 1;
        player->SetLastMove(ownLastMove >= 0
                                ? _game.GetLastMove(LENUtils::JoinLen(_movesHistory.first(ownLastMove + 1)))
                                : std::nullopt);
        player->KingNegativeFields =
            len.isEmpty() ? std::vector<int>()
                          : engine.GetSquaresNotForKing(_game.InitialFen(), len, player->Color);
    }
    _game.UpdateBoardScheme();
}

void GameReviewController::SaveState() {
    if (_game.IsGameOver()) {
        Results::GameReviewSave& save = _services.ReviewSave;
        save.Fen = _game.InitialFen();
        // The whole record is stored beside the index, since Enable compares it to tell whether
        // the save belongs to the game at hand.
        save.Len = _game.GetLen();
        save.MoveIndex = _currentMoveIndex;
        save.Save();
    }
}

void GameReviewController::HandleGameRestartFromMoment() {
    _services.Prefs.CPUGameOver.Set(false);
    _services.ReviewSave.Clear();
}

} // namespace Chess::CpuGame

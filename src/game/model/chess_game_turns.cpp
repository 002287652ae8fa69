// The game's turns: a move, the engine's answer, the hint, the undo and the promotion.

#include "game/model/chess_game.h"

#include "core/config/game_remote_config.h"
#include "core/log/log.h"
#include "runtime/random.h"

namespace Chess::Game {

void ChessGame::UpdateSideToMove() {
    // Until the players are seated there is no one to give the turn to.
    if (!_players.IsReady()) {
        return;
    }
    _players.UpdatePlayerTurn(GetSideToMove());
    Player& player = CurrentPlayer();
    // The exchange stores the new colour and compares the old one, so giving the turn to the same
    // side again doesn't count as a change. The field starts as White: a first turn of White goes
    // unreported, one of Black is reported.
    if (std::exchange(_lastPlayerTurnColor, player.Color) != player.Color) {
        OnTurnChanged(player);
    }
    // Asked before the player's kind, because in review neither side gets a real turn.
    if (_engine.IsInReviewMode()) {
        SetState<GameOverState>();
    } else if (player.IsHuman) {
        OnPlayerTurn(player);
    } else {
        OnOpponentTurn(player);
    }
}

void ChessGame::OnPlayerTurn(Player&) {
    SetState<PlayerTurnGameState>();
    emit _events.turnChangeEvent();
}

void ChessGame::OnOpponentTurn(Player&) {
    SetState<CPUTurnGameState>();
    emit _events.cpuTurnEvent();
}

void ChessGame::UpdateCurrentPlayerMoves() {
    CurrentPlayer().AvailableMoves = _engine.GetAvailableMoves(_initialFen, GetLen());
}

void ChessGame::PlayMove(const MoveObject& move) {
    const ActionList actions =
        _engine.PlayMove(_initialFen, GetLen(), QString::fromStdString(move.ToString()));
    // A move that still lacks its promotion piece hasn't been played, so the check marks stay
    // until the piece is chosen.
    if (actions.front().actionType != ActionType::ACTION_ASK_FOR_PROMOTION) {
        _players.ClearCheckFields();
    }
    _actions.Play(actions);
}

void ChessGame::DoBestCpuMoveAsync() {
    // Set first, because `OnActionsHandled` starts a search only if it finds the flag. While the
    // queue is busy, the flag waits for it.
    _isCpuMoveDue = true;
    if (_actions.IsIdle()) {
        OnActionsHandled();
    }
}

void ChessGame::OnActionsHandled() {
    // The exchange clears the flag, so one request starts one search, however often the queue
    // reports that it is done.
    if (std::exchange(_isCpuMoveDue, false)) {
        Forget(PlayCpuMove(_cpuMove.Restart({Lifetime()})));
    }
}

void ChessGame::CancelBestCPUMoveCalculation() {
    // The flag drops a search that still waits for the queue; the token stops one that has begun.
    _isCpuMoveDue = false;
    _cpuMove.Cancel();
}

Task<> ChessGame::PlayCpuMove(std::stop_token token) {
    Clock& clock = _services.Time;
    const GameRemoteConfig& config = _services.RemoteConfig;
    try {
        const Duration start = clock.Now(TimeBase::Real);
        const MoveObject move = co_await FindCpuMove();
        // Stronger levels take longer, and the search counts towards the time. With a minimum of
        // 500 ms, 100 ms per level and level 3, the turn takes 800 ms: after a search of 300 ms it
        // waits 500 ms more, after one of 900 ms not at all.
        const Duration thinkingTime(config.GetMinimumTurnWaitTimeMs() +
                                    _currentAiLevel * config.GetCpuLevelTurnTimeMs());
        if (const Duration wait = thinkingTime - (clock.Now(TimeBase::Real) - start); wait > 0ms) {
            co_await clock.Delay(wait, token);
        }
        // `CpuMoveSearch` gets no token, so a cancel during a search that used up all the time is
        // noticed only here, before the move reaches the player or the board.
        ThrowIfCanceled(token);
        CurrentPlayer().SetLastMove(move);
        PlayMove(move);
    } catch (const OperationCanceledException&) {
        Log::Info("The engine's move was canceled");
    }
}

Task<MoveObject> ChessGame::FindCpuMove() {
    // Asked now, while the position is the one that is searched.
    const std::vector<MoveObject> legalMoves = _engine.GetAvailableMoves(_initialFen, GetLen());
    try {
        co_return co_await CpuMoveSearch();
    } catch (const std::exception&) {
        // With no legal move there is nothing to pick instead, so the failure goes on to the
        // caller.
        if (legalMoves.empty()) {
            throw;
        }
        ReportUnhandled(std::current_exception());
    }
    // Any move is better than a game that never goes on.
    co_return _services.Chance.Pick(legalMoves);
}

Task<MoveObject> ChessGame::CpuMoveSearch() {
    return _engine.GetBestCpuMoveAsync(_initialFen, GetLen(), _currentAiLevel);
}

Task<> ChessGame::ShowHint() {
    SetState<PauseGameState>();
    // Stands for this very pause: once another state has been entered, even a new
    // `PauseGameState`, the comparison below fails.
    const auto pause = KeptState();
    std::optional<MoveObject> hint;
    try {
        hint = co_await HintSearch();
    } catch (const std::exception&) {
        ReportUnhandled(std::current_exception());
    }
    // The game may have been resigned or restarted meanwhile.
    const bool isAwaited = _state == pause;
    if (isAwaited) {
        StopSelectAnimation();
        CurrentPlayer().SetBestMove(hint);
        OnHintFinish();
    }
    // A hint that was found too late was never shown, so it counts as failed as well.
    if (!hint || !isAwaited) {
        emit OnHintFailed();
    }
}

Task<MoveObject> ChessGame::HintSearch() {
    return _engine.GetHintAsync(_initialFen, GetLen(), UserHintLevel);
}

void ChessGame::DoUndo() {
    // These marks belong to moves that are about to be taken back, so they go before the board
    // changes.
    _players.ClearOpponentLastMove();
    _players.ClearCurrentPlayerLastMove();
    _players.ClearCurrentPlayerBestMoveHint();
    _actions.Play(_engine.Undo(_initialFen, GetLen(), NumberOfUndo));
}

void ChessGame::PromoteGameAction(int from, int to) {
    if (!CurrentPlayer().IsHuman) {
        // Only a stand-in for a failed search comes without its piece.
        return PlayMove(MoveObject(from, to, Queen));
    }
    // Known before the state changes, so that a dragged pawn waits where it was dropped.
    _promotionMove = MoveObject(from, to);
    SetState<PauseGameState>();
    emit _events.promotionGameEvent();
}

void ChessGame::ContinuePromotionWithFigure(int figure) {
    if (!_promotionMove) {
        throw std::logic_error("Cannot promote from unknow position");
    }
    const MoveObject move(_promotionMove->firstSquare, _promotionMove->secondSquare, figure);
    // Forgotten once its squares are copied and before the turn is given, so that listeners to the
    // change of state no longer see a promotion waiting.
    _promotionMove.reset();
    // Leaves the pause that `PromoteGameAction` entered; the move is then played from the player's
    // turn.
    UpdateSideToMove();
    PlayMove(move);
    emit _events.promotionEvent();
    emit OnPawnPromoted(figure);
}

} // namespace Chess::Game

/*
 * Carries out what touches and turns do in each state of a ChessGame. On the player's turn a press
 * selects and a release may play a move; a drag passes to the drag state, which ends in a move or
 * back in the turn. The states keep little themselves: selections live in the Player, and pieces
 * on the board.
 */
#include "game/model/game_states.h"

#include "game/model/chess_game.h"

namespace Chess::Game {
namespace {

/// Lifts the finger, and plays the move that ends on that tile if there is one.
bool ReleaseAndMove(ChessGame& game, int tileIndex) {
    // Lifting the finger forgets the pressed tile but not the selected piece, which TryGetMove
    // needs. That is why a tap on a piece and then a tap on its target make a move.
    game.CurrentPlayer().FingerUp();
    game.UpdateBoardScheme();
    const auto move = game.CurrentPlayer().TryGetMove(tileIndex);
    if (move) {
        game.PlayMove(*move);
    }
    return move.has_value();
}

} // namespace

void PlayerTurnGameState::OnEnter(ChessGame& game) {
    game.UpdateCurrentPlayerMoves();
    game.UpdateBoardScheme();
}

void PlayerTurnGameState::OnTilePress(ChessGame& game, int tileIndex) {
    game.CurrentPlayer().FingerDown(tileIndex);
    game.UpdateBoardScheme();
    game.RaisePressSoundEvent(tileIndex);
    game.PlaySelectAnimation(tileIndex);
}

void PlayerTurnGameState::OnTileRelease(ChessGame& game, int tileIndex) {
    ReleaseAndMove(game, tileIndex);
}

void PlayerTurnGameState::OnDrag(ChessGame& game, int startTileIndex, int currTileIndex,
                                 QPointF fingerPosition) {
    // A drag starts while the finger is still on its first tile. The same event then goes through
    // the game again, so that the drag state can move the piece from this first event on.
    if (currTileIndex == startTileIndex && game.CanPerformDrag(startTileIndex)) {
        game.SetState<PlayerDragPieceGameState>(startTileIndex);
        game.OnDrag(currTileIndex, fingerPosition);
    }
}

void PlayerTurnGameState::OnDragOutOfBounds(ChessGame& game) {
    game.CurrentPlayer().UnselectTile();
    game.UpdateBoardScheme();
}

void PlayerTurnGameState::OnHint(ChessGame& game) {
    game.DoHint();
}

void PlayerTurnGameState::OnUndo(ChessGame& game) {
    game.DoUndo();
}

bool PlayerTurnGameState::CanUseUndo(const ChessGame& game) const {
    return game.IsUndoInteractable();
}

bool PlayerTurnGameState::CanUseHint(const ChessGame& game) const {
    return game.IsHintInteractable();
}

void PlayerDragPieceGameState::OnExit(ChessGame& game) {
    // A piece that has set off already has left its tile, and its flight keeps it over the others. A pawn
    // waits where it was dropped for its promotion's choice, and sets off from there. Left any other way (the
    // game ended, the board locked), the piece goes home: it would hang where the finger left it.
    if (ChessPiece* piece = game.Board().PieceAt(_tileIndex); piece && game.IsPromotionAwaited()) {
        piece->ResetScale();
        piece->Drop();
    } else {
        game.Board().ReturnPiece(_tileIndex);
    }
    // The highlight belongs to the player and would outlast this state if it weren't cleared here.
    game.CurrentPlayer().DragHighlightTileIndex = NoTile;
    game.Board().SetDragTile(NoTile);
}

void PlayerDragPieceGameState::OnTileRelease(ChessGame& game, int tileIndex) {
    // When a move was played, what follows is up to PlayMove; the piece is put back here just when
    // the tile ends no move.
    if (!ReleaseAndMove(game, tileIndex)) {
        PutBack(game);
    }
}

void PlayerDragPieceGameState::OnDrag(ChessGame& game, int, int currTileIndex, QPointF fingerPosition) {
    game.Board().DragPiece(_tileIndex, fingerPosition);
    // Repaints when the finger reaches another tile, not at each event: tiles 12, 12, 20 in a new
    // drag repaint twice, at the first 12 and at 20.
    if (std::exchange(game.CurrentPlayer().DragHighlightTileIndex, currTileIndex) != currTileIndex) {
        game.UpdateBoardScheme();
    }
}

void PlayerDragPieceGameState::OnDragOutOfBounds(ChessGame& game) {
    PutBack(game);
}

void PlayerDragPieceGameState::PutBack(ChessGame& game) {
    // The change of state does the work: OnExit of this state sends the piece home.
    game.SetState<PlayerTurnGameState>();
}

void MoveAnimationGameState::OnEnter(ChessGame& game) {
    game.UpdateBoardScheme();
    const QPointF target = game.Board().GetTilePosition(_targetTileIndex);
    _piece.Fly(target, Distance(_piece.Position(), target),
               [&game, &piece = _piece, tile = _targetTileIndex, isAnimating = _isAnimating] {
                   // The callback holds the flag itself and not the state, which may be gone by
                   // now. The flag falls last, so IsAnimating is still true while the game ends
                   // the movement.
                   game.EndPieceMovement(piece, tile);
                   *isAnimating = false;
               });
}

void MoveAnimationGameState::OnExit(ChessGame& game) {
    game.UpdateBoardScheme();
}

bool MoveAnimationGameState::IsGameOver(const ChessGame& game) const {
    // A flight during a review belongs to a game that has already ended.
    return game.Engine().IsInReviewMode();
}

void CPUTurnGameState::OnEnter(ChessGame& game) {
    // Drops the human's selected piece and hint, so neither stays marked during the engine's turn.
    if (Player* human = game.Players().GetWaitingPlayer()) {
        human->ClearSelections();
    }
    game.Players().ClearCurrentPlayerLastMove();
    game.DoBestCpuMoveAsync();
    game.UpdateBoardScheme();
}

void CPUTurnGameState::OnExit(ChessGame& game) {
    // The search is cancelled however the turn ends, so none goes on for a turn that is over.
    game.CancelBestCPUMoveCalculation();
    game.Players().ClearOpponentLastMove();
    game.UpdateBoardScheme();
}

void GameOverState::OnEnter(ChessGame& game) {
    game.StopSelectAnimation();
    // There is no current player if the game ends before a turn was given.
    if (Player* player = game.Players().GetCurrentPlayer()) {
        player->ClearSelections();
        game.UpdateBoardScheme();
    }
    // Comes last, when the selection is already cleared.
    game.NotifyAboutGameOver();
}

void GameOverState::OnExit(ChessGame& game) {
    game.Players().ClearCurrentPlayerLastMove();
    game.Players().ClearOpponentLastMove();
    game.UpdateBoardScheme();
}

void GameOverState::OnTileRelease(ChessGame& game, int) {
    game.EndGameMenuAction();
}

} // namespace Chess::Game

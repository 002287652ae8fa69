#pragma once

#include "engine/rules/move_object.h"
#include "game/board/squares.h"

#include <optional>
#include <vector>

namespace Chess::Game {

using Engine::MoveObject;

enum class PlayerState { Unknown, Turn, Waiting };

/// One side of a game: what it has selected, the moves it may make, and the squares marked for it.
class Player {
public:
    Player(PlayerColor color, bool isHuman) : Color(color), IsHuman(isHuman) {}

    const PlayerColor Color;
    const bool IsHuman;
    /// The tile under a dragged piece.
    int DragHighlightTileIndex = NoTile;
    /// The tile of the selected piece, which has a legal move.
    int SelectedPieceOnTileIndex = NoTile;
    /// The tile under the finger since the last press.
    int SelectedTileIndex = NoTile;
    std::vector<MoveObject> AvailableMoves;
    std::vector<int> InCheckFields;
    /// The squares that this side's king may not step to, marked in review.
    std::vector<int> KingNegativeFields;

    /// Setting either move lets go of the selected piece.
    const std::optional<MoveObject>& LastMove() const { return _lastMove; }
    void SetLastMove(std::optional<MoveObject> move);
    /// The hint that is shown.
    const std::optional<MoveObject>& BestMove() const { return _bestMove; }
    void SetBestMove(std::optional<MoveObject> move);

    bool HasSelectedPiece() const { return SelectedPieceOnTileIndex != NoTile; }
    bool HasSelectedTile() const { return SelectedTileIndex != NoTile; }
    int BestMoveTargetTileIndex() const { return _bestMove ? _bestMove->secondSquare : NoTile; }
    /// The finger is on a square other than the hint's target; it may still be a move.
    bool HasInvalidMove() const {
        return HasSelectedTile() && SelectedTileIndex != BestMoveTargetTileIndex();
    }
    /// The finger is on a square that neither holds a movable piece nor ends a move.
    bool IsWrongTap() const;
    bool HasMoveFrom(int tileIndex) const;

    void SetState(PlayerState state) { _state = state; }
    PlayerState State() const { return _state; }
    /// These five throw `std::logic_error` before the first turn has been given.
    bool HasTurn() const { return IsOnTurn("HasTurn"); }
    bool CanUndo() const { return IsOnTurn("CanUndo") && IsHuman; }
    bool CanHint() const { return IsOnTurn("CanHint") && IsHuman && !_bestMove; }
    void FingerDown(int tileIndex);
    void FingerUp();

    /// A square without a movable piece keeps the earlier selection.
    void SelectTile(int tileIndex);
    void UnselectTile() { SelectedTileIndex = NoTile; }
    /// Forgets the selection and the hint.
    void ClearSelections();
    /// Forgets the last move, the check and the king's squares.
    void ClearLastMove();

    /// The move that a release on this tile makes: the selected piece's, or else the hint's.
    std::optional<MoveObject> TryGetMove(int targetTileIndex) const;
    bool CanDoMove(int targetTileIndex) const { return TryGetMove(targetTileIndex).has_value(); }

private:
    bool IsOnTurn(const char* operation) const;

    PlayerState _state = PlayerState::Unknown;
    std::optional<MoveObject> _lastMove;
    std::optional<MoveObject> _bestMove;
};

} // namespace Chess::Game

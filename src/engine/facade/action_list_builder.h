#pragma once

#include "engine/facade/move_action.h"
#include "engine/rules/board.h"

namespace Engine {

/// Builds a list of actions from the pieces that the facade's answers share.
class ActionListBuilder {
public:
    /// A game ends with the move that makes its record this long, safely short of the undo stack's size.
    static constexpr int MoveLimit = 582;

    /// In review mode the record is never updated, and `ACTION_NONE` stands in for each result action.
    ActionListBuilder(int playerSide, bool isReviewMode)
        : _playerSide(playerSide), _isReviewMode(isReviewMode) {}

    /// Clears the board and shows the position.
    void AddPosition(const Board& board);
    /// The result of a position reached after `plies` moves, if it has one.
    void AddPositionResult(const Board& board, int plies);

    /// The pieces' part of a move, and the update of the record.
    void AddMove(const Board& before, Move move);
    /// What follows the move that made the record `plies` long: a result, or the other side's turn. With
    /// `isHintUndoCombo`, the hint-plus-undo marker comes before it.
    void AddMoveOutcome(const Board& after, int plies, bool isHintUndoCombo);

    /// Takes back a move, which leaves `shortenedLen` as the record.
    void AddUndo(const Board& before, Move move, std::string_view shortenedLen);
    void AddEndOfUndo(const Board& board);

    ActionList Take() { return std::move(_actions); }

private:
    void AddCheckIfAny(const Board& board);
    void AddPiece(int color, int type, int square);
    void AddMovement(int from, int to);
    void AddRemoval(int square);
    void AddAnnouncement(const Board& board, ResultType result);
    MoveAction ResultAction(ResultType result) const;
    MoveAction UnlessReviewing(MoveAction action) const;

    int _playerSide;
    bool _isReviewMode;
    ActionList _actions;
};

} // namespace Engine

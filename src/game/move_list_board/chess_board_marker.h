#pragma once

#include "game/board/board_model.h"

namespace Chess::Game {

/// The marks of a `ChessBoardView`. It remembers six kinds; where they share a square the strongest shows:
/// wrong selection, hint, move path, check, opponent's move, available moves.
class ChessBoardMarker {
public:
    using Fields = std::vector<int>;

    explicit ChessBoardMarker(BoardModel& board) : _board(board) {}

    /// Each of these replaces the marks of its kind.
    void MarkAvailableMoves(Fields fields) { Replace(_availableMoves, std::move(fields)); }
    void MarkEnemyMoveFields(Fields fields) { Replace(_enemyMove, std::move(fields)); }
    void MarkCheckFields(Fields fields) { Replace(_check, std::move(fields)); }
    void MarkWrongField(int index) { Replace(_wrong, index == NoTile ? Fields() : Fields{index}); }
    /// The start, then the targets. With no choice given, the last one holds.
    void MarkMoveFields(Fields fields, std::optional<bool> showOnlyStartField = {});
    /// Takes the move path away too.
    void MarkHintFields(Fields fields);

    void MarkLastCheckFields() { Paint(_check, ETilePaintType::CHECK); }
    /// Wipes the board and its indicators. Only the check is remembered, and shows at the next repaint.
    void ClearAll();

    /// These three are painted at once and not remembered.
    void MarkAnalysisPlayerMove(int firstSquare, int secondSquare);
    void MarkAnalysisBestMove(int firstSquare, int secondSquare);
    void SetSquaresNotForKing(const Fields& squares, bool isPlayerMove);

private:
    void Replace(Fields& marks, Fields fields);
    void RepaintAll();
    void PaintMove(std::span<const int> fields, ETilePaintType start, ETilePaintType targets,
                   std::size_t limit = std::dynamic_extent);
    void Paint(std::span<const int> fields, ETilePaintType type);

    BoardModel& _board;
    Fields _availableMoves;
    Fields _enemyMove;
    Fields _check;
    Fields _hint;
    Fields _move;
    Fields _wrong;
    bool _showOnlyMoveStartField = false;
};

} // namespace Chess::Game

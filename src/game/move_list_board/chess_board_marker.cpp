/*
 * Marks squares by painting tiles of the board. Most marks are kept as lists of fields, so that
 * replacing one can clear its old tiles and repaint the rest; the analysis moves and the king's
 * squares are painted directly and kept in no list.
 */
#include "game/move_list_board/chess_board_marker.h"

namespace Chess::Game {

using enum ETilePaintType;

void ChessBoardMarker::MarkMoveFields(Fields fields, std::optional<bool> showOnlyStartField) {
    // Set before the repaint, which reads it. Without a value the earlier choice stays.
    _showOnlyMoveStartField = showOnlyStartField.value_or(_showOnlyMoveStartField);
    Replace(_move, std::move(fields));
}

void ChessBoardMarker::MarkHintFields(Fields fields) {
    // A hint takes the place of the marked move, so the two are not shown together.
    MarkMoveFields({});
    Replace(_hint, std::move(fields));
}

void ChessBoardMarker::ClearAll() {
    _availableMoves = _enemyMove = _hint = _move = _wrong = {};
    _board.HideMovesBoardIndicators();
    _board.SetPaints({});
}

void ChessBoardMarker::MarkAnalysisPlayerMove(int firstSquare, int secondSquare) {
    // The target's paint tells a capture from a plain move, so the call must come while the board
    // still shows the position before the move.
    PaintMove(Fields{firstSquare, secondSquare}, ANALYSIS_WRONG_MOVE_CURRENT_POSITION,
              _board.HasPiece(secondSquare) ? ANALYSIS_WRONG_MOVE_CAPTURE : ANALYSIS_WRONG_MOVE_PATH);
}

void ChessBoardMarker::MarkAnalysisBestMove(int firstSquare, int secondSquare) {
    PaintMove(Fields{firstSquare, secondSquare}, ANALYSIS_BEST_MOVE_CURRENT_POSITION,
              _board.HasPiece(secondSquare) ? ANALYSIS_BEST_MOVE_CAPTURE : ANALYSIS_BEST_MOVE_PATH);
}

void ChessBoardMarker::SetSquaresNotForKing(const Fields& squares, bool isPlayerMove) {
    Paint(squares, isPlayerMove ? SQUARES_NOT_FOR_PLAYER_KING : SQUARES_NOT_FOR_ENEMY_KING);
}

void ChessBoardMarker::Replace(Fields& marks, Fields fields) {
    // Clearing the old fields also wipes other marks on them. If an old move and the enemy's move
    // share tile 28, the repaint brings the enemy's mark back.
    Paint(std::exchange(marks, std::move(fields)), CLEAR);
    RepaintAll();
}

void ChessBoardMarker::RepaintAll() {
    // The order is the priority, as a later paint replaces an earlier one: a tile in both check
    // and hint shows the hint.
    Paint(_availableMoves, AVAILABLE_MOVES);
    PaintMove(_enemyMove, OPPONENT_MOVE_START, OPPONENT_MOVE_END, 2);
    Paint(_check, CHECK);
    // With a limit of 1 the start is painted and no target.
    PaintMove(_move, MOVE_START, MOVE_PATH, _showOnlyMoveStartField ? 1 : _move.size());
    PaintMove(_hint, HINT_START, HINT_MOVE_PATH);
    Paint(_wrong, WRONG_SELECTION);
}

void ChessBoardMarker::PaintMove(std::span<const int> fields, ETilePaintType start, ETilePaintType targets,
                                 std::size_t limit) {
    // Taking the first field of an empty span would be undefined. The limit counts the start too,
    // so it must be at least 1 here.
    if (!fields.empty()) {
        Paint(fields.first(1), start);
        Paint(fields.first(std::min(limit, fields.size())).subspan(1), targets);
    }
}

void ChessBoardMarker::Paint(std::span<const int> fields, ETilePaintType type) {
    // Changes a copy and hands it over once, after all fields are painted.
    std::vector<TilePaint> paints = _board.Paints();
    for (const int field : fields) {
        // The fields come from the server.
        if (field >= 0 && field < _board.TileCount()) {
            paints[field] = TilePaintProvider::GetTilePaint(type, _board.HasPiece(field));
        }
    }
    _board.SetPaints(std::move(paints));
}

} // namespace Chess::Game

/*
 * Turns the state of one game into a paint for each tile, a drag tile and two arrows. Paint starts
 * from a Painter on which each tile is CLEAR, lays the marks from the weakest to the strongest,
 * and then hands the finished list to the board in one call. The painter reads the board for its
 * size and pieces but keeps the marks to itself until then. The arrows are worked out apart from
 * the marks.
 */
#include "game/model/classic_board_scheme.h"

namespace Chess::Game {
namespace {

using enum ETilePaintType;

class Painter {
public:
    explicit Painter(const BoardModel& board) : _board(board), _types(board.TileCount(), CLEAR) {}

    ETilePaintType At(int tile) const { return _types.at(tile); }
    // An index outside the board throws std::out_of_range; -1 does too, as it turns into a huge
    // unsigned value. A caller must therefore know that a tile is set before marking it, as
    // MarkSelection does with its two checks.
    void Mark(int tile, ETilePaintType type) { _types.at(tile) = type; }

    void MarkAll(const std::vector<int>& tiles, ETilePaintType type) {
        for (const int tile : tiles) {
            Mark(tile, type);
        }
    }

    void MarkMove(const std::optional<MoveObject>& move, ETilePaintType start, ETilePaintType end) {
        if (move) {
            Mark(move->firstSquare, start);
            Mark(move->secondSquare, end);
        }
    }

    std::vector<TilePaint> Paints() const {
        std::vector<TilePaint> paints;
        // The position in the result is the tile index. Occupancy is looked up here, after all
        // marks are laid, because the paint depends on both the final mark and whether a piece
        // stands there.
        for (int tile = 0; tile < _board.TileCount(); ++tile) {
            paints.push_back(TilePaintProvider::GetTilePaint(_types[tile], _board.HasPiece(tile)));
        }
        return paints;
    }

private:
    const BoardModel& _board;
    std::vector<ETilePaintType> _types;
};

void MarkSelection(Painter& painter, const Player& player, bool showsTargets) {
    if (player.HasSelectedPiece()) {
        painter.Mark(player.SelectedPieceOnTileIndex, MOVE_START);
    }
    for (const MoveObject& move : player.AvailableMoves) {
        // A target that the hint already marks keeps the hint's paint, or selecting the hinted
        // piece would hide where it should go. The hint's start has no such guard: selecting that
        // piece turns HINT_START into MOVE_START.
        if (showsTargets && move.firstSquare == player.SelectedPieceOnTileIndex &&
            painter.At(move.secondSquare) != HINT_MOVE_PATH) {
            painter.Mark(move.secondSquare, MOVE_PATH);
        }
    }
    if (player.IsWrongTap()) {
        painter.Mark(player.SelectedTileIndex, WRONG_SELECTION);
    }
}

// The paints follow the human, not the side to move: when the engine is to move, the first list
// comes from the opponent. A square in both lists ends up with the enemy's paint, which is laid
// second.
void MarkKingSquares(Painter& painter, const Player& current, const Player& opponent) {
    painter.MarkAll((current.IsHuman ? current : opponent).KingNegativeFields, SQUARES_NOT_FOR_PLAYER_KING);
    painter.MarkAll((current.IsHuman ? opponent : current).KingNegativeFields, SQUARES_NOT_FOR_ENEMY_KING);
}

BoardArrow ArrowAlong(const std::optional<MoveObject>& move, ArrowColor color) {
    return move ? BoardArrow{move->firstSquare, move->secondSquare, color} : BoardArrow();
}

BoardArrow LastMoveArrow(const Player* player) {
    return player ? ArrowAlong(player->LastMove(), player->IsHuman ? ArrowColor::Yellow : ArrowColor::Orange)
                  : BoardArrow();
}

std::pair<BoardArrow, BoardArrow> Arrows(const ClassicBoardScheme& scheme) {
    const GameAnalysisMoves& analysis = scheme.Analysis;
    if (!scheme.IsInReview) {
        return {};
    }
    // One analysis move is enough to replace the last-move arrows; the one that is absent becomes
    // a default BoardArrow. Only when both are absent do the last moves of the two players show.
    if (analysis.PlayerMove || analysis.BestMove) {
        return {ArrowAlong(analysis.PlayerMove, ArrowColor::Red),
                ArrowAlong(analysis.BestMove, ArrowColor::Green)};
    }
    return {LastMoveArrow(&scheme.Current), LastMoveArrow(scheme.Opponent)};
}

} // namespace

void ClassicBoardScheme::Paint(BoardModel& board) const {
    Painter painter(board);
    // This is laid first, so check, hint and selection can all cover it. In review it is left out.
    if (Opponent && Current.IsHuman && !IsInReview) {
        painter.MarkMove(Opponent->LastMove(), OPPONENT_MOVE_START, OPPONENT_MOVE_END);
    }
    if (ShowsMovablePieces) {
        for (const MoveObject& move : Current.AvailableMoves) {
            painter.Mark(move.firstSquare, AVAILABLE_MOVES);
        }
    }
    if (Opponent) {
        painter.MarkAll(Opponent->InCheckFields, CHECK);
    }
    painter.MarkAll(Current.InCheckFields, CHECK);
    // The hint must precede MarkSelection, which looks for HINT_MOVE_PATH to leave it alone.
    painter.MarkMove(Current.BestMove(), HINT_START, HINT_MOVE_PATH);
    MarkSelection(painter, Current, ShowsMoveTargets);
    if (Opponent && IsInReview) {
        MarkKingSquares(painter, Current, *Opponent);
    }
    // Occupancy is read from the board as it stands, so this holds while the move is not yet
    // played on it. A target without a piece, as in en passant, gets the path paint.
    const bool isCapture = Analysis.PlayerMove && board.HasPiece(Analysis.PlayerMove->secondSquare);
    painter.MarkMove(Analysis.PlayerMove, ANALYSIS_WRONG_MOVE_CURRENT_POSITION,
                     isCapture ? ANALYSIS_WRONG_MOVE_CAPTURE : ANALYSIS_WRONG_MOVE_PATH);
    // The better move goes last and wins shared squares. If both moves start on tile 12, that tile
    // shows HINT_START.
    painter.MarkMove(Analysis.BestMove, HINT_START, HINT_MOVE_PATH);

    board.SetPaints(painter.Paints());
    board.SetDragTile(Current.IsHuman ? Current.DragHighlightTileIndex : NoTile);
    const auto [first, second] = Arrows(*this);
    board.SetFirstArrow(first);
    board.SetSecondArrow(second);
}

} // namespace Chess::Game

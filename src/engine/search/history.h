#pragma once

#include "engine/rules/board.h"
#include "engine/search/score.h"

namespace Engine {

/// A search's memory of quiet moves that did well.
class History {
public:
    /// Scores stay below this: on reaching it, all are halved.
    static constexpr int Max = 32768;

    /// Forgets scores and killers, but not the replies to root moves.
    void Clear();

    /// Credits a move that is about to be played on `board`, unless it is tactical.
    void Update(const Board& board, Move move, int depth, int ply);

    int GetScore(const Board& board, Move move) const { return _scores[ScoreIndex(board, move)]; }
    Move GetFirstKiller(int ply) const { return _killers[ply][0]; }
    Move GetSecondKiller(int ply) const { return _killers[ply][1]; }

    void SetReplyToRootMove(Move rootMove, Move reply) { _rootRefutation[SquaresOf(rootMove)] = reply; }
    Move GetReplyToRootMove(Move rootMove) const { return _rootRefutation[SquaresOf(rootMove)]; }

private:
    static int ScoreIndex(const Board& board, Move move) {
        return board.GetPiece(MoveDecoder::GetFromSquare(move)) * Square::Count +
               MoveDecoder::GetToSquare(move);
    }
    static int SquaresOf(Move move) { return move % (Square::Count * Square::Count); }

    std::array<int, (Piece::Empty + 1) * Square::Count> _scores{};
    std::array<std::array<Move, 2>, MaxPly + 1> _killers{};
    std::array<Move, Square::Count * Square::Count> _rootRefutation{};
};

} // namespace Engine

#pragma once

#include "engine/rules/board.h"

#include <algorithm>
#include <utility>

namespace Engine {

/// The pseudo-legal moves of a position, each with a score: castling is fully tested, any other move may
/// leave its own king in check. The order of generation breaks ties in the search, so it is part of how the
/// engine plays.
class MoveList {
public:
    /// Generating more throws `std::out_of_range`; no position of a real game comes near.
    static constexpr int Capacity = 256;
    static constexpr int MaxScore = 1 << 20;

    void Clear() { _size = _next = 0; }

    /// Appends the tactical moves, then the quiet ones.
    void GenerateAllMoves(const Board& board);
    /// Appends promotions and captures.
    void GenerateTacticalMoves(const Board& board);
    /// Appends promotions, en passant, and the captures of the pieces on `prey`.
    void GenerateTacticalMoves(const Board& board, SquareSet prey);
    /// Appends castling, pawn pushes that don't promote, and piece moves to empty squares.
    void GenerateQuietMoves(const Board& board);

    int GetSize() const { return _size; }

    /// Gives each move `scoreOf(move)`, at most `MaxScore` either way; until then all score 0.
    void AssignScores(auto scoreOf) {
        for (int i = 0, size = _size; i < size; ++i) {
            _ranks[i] = Rank(scoreOf(_moves[i]), i);
        }
    }

    /// Hands out the best-scored move that is left, the earliest of equals; `NoMove` once all are out.
    Move GetNext();

    const Move* begin() const { return _moves.data(); }
    const Move* end() const { return _moves.data() + _size; }

private:
    /// A score and a place in one number, so that the greatest rank is the earliest move with the best score.
    static int Rank(int score, int index) { return score * Capacity + (Capacity - 1 - index); }

    template <int Side>
    void GeneratePawnTactics(const Board& board, SquareSet prey);
    template <int Side>
    void GeneratePawnPushes(const Board& board);
    template <int Type>
    void GenerateMovesOf(const Board& board, SquareSet targets);
    void GeneratePieceMoves(const Board& board, SquareSet targets);

    /// Adds `moveTo(square)` for every square of `targets`.
    void SerializeMoves(SquareSet targets, auto moveTo);
    void AddPawnMoves(SquareSet targets, int step, int flag);
    void AddPromotions(SquareSet targets, int step);
    void Add(Move move);

    // Only the first `_size` entries are ever read.
    std::array<Move, Capacity> _moves;
    std::array<int, Capacity> _ranks;
    int _size = 0;
    int _next = 0;
};

inline Move MoveList::GetNext() {
    const int next = _next;
    // Not the first move once more: a caller that asks past the end must not search a move twice.
    if (next == _size) {
        return NoMove;
    }
    int bestRank = _ranks[next];
    for (int i = next + 1; i < _size; ++i) {
        bestRank = std::max(bestRank, _ranks[i]);
    }
    const int best = ~bestRank & (Capacity - 1);
    _ranks[best] = _ranks[next] + next - best;
    std::swap(_moves[best], _moves[next]);
    _next = next + 1;
    return _moves[next];
}

} // namespace Engine

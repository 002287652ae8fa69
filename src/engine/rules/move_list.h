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

    /// Gives each move `scoreOf(move)`; until then all score 0.
    void AssignScores(auto scoreOf) { std::transform(begin(), end(), _scores.begin(), scoreOf); }

    /// Hands out the best-scored move that is left, the earliest of equals; `NoMove` once all are out.
    Move GetNext();

    const Move* begin() const { return _moves.data(); }
    const Move* end() const { return _moves.data() + _size; }

private:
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
    std::array<int, Capacity> _scores;
    int _size = 0;
    int _next = 0;
};

inline Move MoveList::GetNext() {
    if (_next == _size) {
        return NoMove;
    }
    // Two passes, because the first one vectorises.
    int bestScore = _scores[_next];
    for (int i = _next + 1; i < _size; ++i) {
        bestScore = std::max(bestScore, _scores[i]);
    }
    int best = _next;
    while (_scores[best] != bestScore) {
        ++best;
    }
    std::swap(_moves[best], _moves[_next]);
    std::swap(_scores[best], _scores[_next]);
    return _moves[_next++];
}

} // namespace Engine

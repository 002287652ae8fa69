#pragma once

/// Search scores are centipawns for the side to move. A mate `n` plies from the root is worth `Mate - n`.
namespace Engine::Score {

inline constexpr int Infinite = 32767;
inline constexpr int Mate = 32000;
/// Scores beyond this, either way, are mates.
inline constexpr int MaxEval = 29999;
inline constexpr int Draw = 0;

/// The score of a side without a legal move.
constexpr int WithoutMoves(bool isInCheck, int ply) {
    return isInCheck ? ply - Mate : Draw;
}

/// Moves until the mate, negative for the side that is mated; any other score unchanged.
constexpr int GetMateScore(int score) {
    constexpr int Limit = 30000;
    if (score < -Limit) {
        return (-Mate - score) / 2;
    }
    return score > Limit ? (Mate + 1 - score) / 2 : score;
}

} // namespace Engine::Score

namespace Engine {

/// The deepest ply of a search, where it stops and evaluates.
inline constexpr int MaxPly = 63;

} // namespace Engine

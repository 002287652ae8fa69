#pragma once

#include "engine/evaluation/options.h"
#include "engine/rules/board.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {

/// One colour's sum for each `Term`.
using Terms = std::array<Tapered, Term::Count>;

/// What depends only on where the pawns and kings stand, and so can be cached by the pawn key.
struct PawnTerms {
    Tapered structure;
    Tapered passers;
    int shelter = 0;
};

PawnTerms EvaluatePawnStructure(const Board& board, int color);

/// Adds the activity of `color`'s knights, bishops, rooks and queens, and their attack on the enemy king.
void EvaluatePieces(const Board& board, int color, Terms& terms);

/// Trapped and blocked pieces, fianchettos and misplaced c-pawns.
Tapered EvaluatePatterns(const Board& board, int color);

/// The king's square moved off the edges: the centre of the zone that is attacked and sheltered.
constexpr int KingZoneSeed(int king) {
    return Square::At(std::clamp(Square::FileOf(king), 1, 6), std::clamp(Square::RankOf(king), 1, 6));
}

/// Files plus ranks between two squares.
inline int GridDistance(int a, int b) {
    return std::abs(Square::FileOf(a) - Square::FileOf(b)) + std::abs(Square::RankOf(a) - Square::RankOf(b));
}

} // namespace Engine

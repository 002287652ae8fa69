#pragma once

#include "engine/rules/board.h"

/// What the evaluation knows of endings. Scores are from White's point of view.
namespace Engine::Endgame {

/// How much of its advantage `strongSide` can hope to turn into a win, in 64ths.
int GetDrawMultiplier(const Board& board, int strongSide);

/// Scales a score by the draw multiplier once few pieces are left.
int ReduceEndgameScore(const Board& board, int score);

/// Against a bare king: a bonus for driving it to the edge and bringing the own king near.
int CheckmateHelper(const Board& board);

} // namespace Engine::Endgame

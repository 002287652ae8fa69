#pragma once

#include "engine/rules/move_list.h"
#include "engine/search/history.h"

/// Guesses which moves are worth trying first.
namespace Engine::MoveEvaluator {

/// The order is `bestMove`, sound captures and promotions, killers, quiet moves by history, losing captures.
void ScoreMovesOnTheList(MoveList& moves, const Board& board, const History& history, Move bestMove, int ply);

/// Biggest victim first, then smallest attacker.
void ScoreMovesOnQuiescenceList(MoveList& moves, const Board& board);

/// Whether the move takes a smaller piece and loses the exchange that follows.
bool IsLosingCapture(const Board& board, Move move);

/// What the side to move gains, in pawns, when it starts trading on `to` with the piece on `from`.
int Swap(const Board& board, int from, int to);

} // namespace Engine::MoveEvaluator

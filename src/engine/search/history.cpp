/*
 * Credits quiet moves by depth squared, so depth 8 counts 64 against 4 for depth 2, and shifts the
 * killers only for a new move, which keeps a ply's two distinct.
 */
#include "engine/search/history.h"

namespace Engine {

void History::Clear() {
    _scores = {};
    _killers = {};
}

void History::Update(const Board& board, Move move, int depth, int ply) {
    if (board.IsMoveTactical(move)) {
        return;
    }
    if (move != GetFirstKiller(ply)) {
        _killers[ply] = {move, GetFirstKiller(ply)};
    }
    if ((_scores[ScoreIndex(board, move)] += depth * depth) >= Max) {
        for (int& score : _scores) {
            score /= 2;
        }
    }
}

} // namespace Engine

#pragma once

#include "engine/search/score.h"
#include "engine/search/transposition.h"

namespace Engine {

/// One position of an alpha-beta search while its moves are tried: the window, and the best move so far.
struct Node {
    int depth;
    int ply;
    int alpha;
    int beta;
    /// Whether the node was entered with an open window, so that its exact score matters.
    bool isPv = alpha + 1 < beta;

    int bestScore = -Score::Infinite;
    Move bestMove = NoMove;
    Transposition::Bound bound = Transposition::TT_ALPHA;

    bool HasSearchedMove() const { return bestScore != -Score::Infinite; }
    bool IsCutOff() const { return bound == Transposition::TT_BETA; }

    /// Pruning and reductions could hide a mate, so they stop once one is in sight.
    bool IsFarFromMate() const { return beta < Score::MaxEval && alpha > -Score::MaxEval; }

    /// Searches the move that has been made with `scoreFor(alpha, beta)`: the first with the whole window,
    /// later ones only once a null window has shown them to be better.
    int SearchMove(auto scoreFor) const {
        if (HasSearchedMove()) {
            const int score = scoreFor(alpha, alpha + 1);
            if (score <= alpha || score >= beta) {
                return score;
            }
        }
        return scoreFor(alpha, beta);
    }

    /// Takes a move's score; says whether the move is the best so far.
    bool Offer(Move move, int score) {
        if (score <= bestScore) {
            return false;
        }
        bestScore = score;
        bestMove = move;
        if (score >= beta) {
            bound = Transposition::TT_BETA;
        } else if (score > alpha) {
            bound = Transposition::TT_EXACT;
            alpha = score;
        }
        return true;
    }
};

} // namespace Engine

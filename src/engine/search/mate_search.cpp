/*
 * Runs an iterative-deepening alpha-beta search that neither prunes nor reduces moves above the
 * leaves. Each iteration tries the best root move of the one before first, and the leaves go to
 * QuiescenceFast. When the toolbox aborts, the recursion unwinds at once and the unfinished
 * iteration's score is dropped.
 */
#include "engine/search/mate_search.h"

#include "engine/base/scoped_value.h"
#include "engine/rules/arbiter.h"
#include "engine/search/quiescence.h"

namespace Engine {

Move MateSearch::GetBestMove(int maxDepth) {
    const ScopedValue budget(_toolbox.timeForSearch, maxTime);
    _toolbox.OnNewSearch();
    _finalMove = NoMove;
    _rootScore = -Score::Mate;
    for (int depth = 1; depth <= std::min(maxDepth, MaxPly); ++depth) {
        const int score = AlphaBetaFast(depth, 0, -Score::Mate, Score::Mate);
        if (_toolbox.isAborting) {
            break;
        }
        _rootScore = score;
        _toolbox.rootDepthCompleted = depth;
    }
    // An aborted iteration may already have replaced this move, while _rootScore still belongs to
    // the last finished one.
    return _finalMove;
}

int MateSearch::AlphaBetaFast(int depth, int ply, int alpha, int beta) {
    if (_toolbox.CheckForTimeout(true)) {
        return 0;
    }
    if (depth <= 0) {
        return Quiescence::QuiescenceFast(_toolbox, ply, alpha, beta);
    }
    ++_toolbox.nodes;
    const bool isRoot = ply == 0;
    if (!isRoot && Arbiter::IsDraw(_toolbox.board)) {
        return Score::Draw;
    }
    if (ply >= MaxPly) {
        return Eval::ReturnSimple(_toolbox.board);
    }

    Node node{depth, ply, alpha, beta};
    const Transposition::Probe probe = _toolbox.Recall(node);
    // The root is entered with a window of -32000 to 32000, so it is a PV node and is never
    // answered from the table here.
    if (probe.score && !node.isPv) {
        return *probe.score;
    }

    MoveList& moves = _toolbox.GenerateOrderedMoves(ply, isRoot ? _finalMove : probe.move);
    for (Move move; !node.IsCutOff() && (move = moves.GetNext()) != NoMove;) {
        if (!_toolbox.TryMakeMove(move, ply)) {
            continue;
        }
        // A checking move costs no depth; a long series of checks ends at MaxPly.
        const int newDepth = _toolbox.IsInCheck() ? depth : depth - 1;
        const int score = node.SearchMove(
            [&](int low, int high) { return -AlphaBetaFast(newDepth, ply + 1, -high, -low); });
        _toolbox.UnmakeMove(move, ply);
        // The move is taken back before leaving, so the board is restored even after an abort.
        if (_toolbox.isAborting) {
            return 0;
        }
        if (node.Offer(move, score) && isRoot) {
            _finalMove = move;
            DisplaySearchResult(depth);
        }
    }
    return _toolbox.Conclude(node);
}

void MateSearch::DisplaySearchResult(int depth) const {
    using std::to_string;
    if (verbosePrinter == nullptr) {
        return;
    }
    const auto milliseconds = depth == 1 ? 0 : _toolbox.GetElapsedTime().count() + 1;
    verbosePrinter->WriteLine(to_string(depth) + ": " + MoveDecoder::MoveToString(_finalMove) + " " +
                              to_string(_toolbox.nodes) + " " + to_string(milliseconds / 1000) + "." +
                              to_string(milliseconds % 1000));
}

} // namespace Engine

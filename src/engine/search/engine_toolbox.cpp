/*
 * Holds the working state of a search: its limits, move lists, history and exchange with the
 * transposition table. `OnNewSearch` resets the counters and the abort flag that `EnforceLimits`
 * then works on. `Recall` and `Conclude` read and write the table, and both also feed the history
 * that orders later moves.
 */
#include "engine/search/engine_toolbox.h"

#include "engine/search/move_evaluator.h"

namespace Engine {

EngineToolbox::EngineToolbox(const Levels& levelsInForce, Clock clock)
    : levels(levelsInForce), _clock(std::move(clock)), _moveLists(MaxPly + 1) {}

void EngineToolbox::OnNewSearch() {
    _startTime = _clock();
    _lastNodesChecked = 0;
    nodes = 0;
    rootDepthCompleted = 0;
    isAborting = false;
    // The transposition table is not cleared here, so earlier results remain available.
    history.Clear();
}

void EngineToolbox::EnforceLimits(bool isMateSearch) {
    _lastNodesChecked = nodes;
    // A mate search ignores the node limit but still obeys the time budget.
    const bool isOutOfNodes = !isMateSearch && levels.maxNodes != 0 && nodes >= levels.maxNodes;
    if (isOutOfNodes || GetElapsedTime() > timeForSearch) {
        isAborting = true;
    }
}

MoveList& EngineToolbox::GenerateOrderedMoves(int ply, Move bestMove) {
    // The list belongs to the ply, so deeper plies leave it intact, but generating moves or
    // tactics again at this ply overwrites it.
    MoveList& moves = _moveLists[ply];
    moves.Clear();
    moves.GenerateAllMoves(board);
    MoveEvaluator::ScoreMovesOnTheList(moves, board, history, bestMove, ply);
    return moves;
}

MoveList& EngineToolbox::GenerateOrderedTactics(int ply, SquareSet prey) {
    MoveList& moves = _moveLists[ply];
    moves.Clear();
    moves.GenerateTacticalMoves(board, prey);
    MoveEvaluator::ScoreMovesOnQuiescenceList(moves, board);
    return moves;
}

Transposition::Probe EngineToolbox::Recall(const Node& node) {
    const Transposition::Probe probe =
        trans.Read(board.GetHashKey(), node.depth, node.ply, node.alpha, node.beta);
    if (probe.score && *probe.score > node.beta && probe.move != NoMove) {
        history.Update(board, probe.move, node.depth, node.ply);
    }
    return probe;
}

int EngineToolbox::Conclude(const Node& node) {
    if (!node.HasSearchedMove()) {
        return Score::WithoutMoves(IsInCheck(), node.ply);
    }
    // With an alpha bound no move has proved itself, so none is credited or stored.
    const Move move = node.bound == Transposition::TT_ALPHA ? NoMove : node.bestMove;
    if (move != NoMove) {
        history.Update(board, move, node.depth, node.ply);
    }
    trans.Save(board.GetHashKey(), node.depth, move, node.bestScore, node.bound, node.ply);
    return node.bestScore;
}

} // namespace Engine

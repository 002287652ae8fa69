#pragma once

#include "engine/base/environment.h"
#include "engine/evaluation/eval.h"
#include "engine/rules/move_list.h"
#include "engine/rules/toolbox.h"
#include "engine/search/history.h"
#include "engine/search/levels.h"
#include "engine/search/node.h"
#include "engine/search/transposition.h"

namespace Engine {

/// The working state that an engine's searches share: the position, what is remembered of it, and the budget.
class EngineToolbox : public Toolbox {
public:
    EngineToolbox(const Levels& levelsInForce, Clock clock);

    /// Restarts the clock and the counters, and forgets history and killers.
    void OnNewSearch();

    /// Whether the search must stop; asked on entering every node. The first two iterations always finish,
    /// and a mate search knows no node limit.
    bool CheckForTimeout(bool isMateSearch) {
        if (nodes - _lastNodesChecked > NodesBetweenChecks && rootDepthCompleted > 1) {
            EnforceLimits(isMateSearch);
        }
        return isAborting;
    }

    std::chrono::milliseconds GetElapsedTime() const { return _clock() - _startTime; }

    int GetEval(bool useHash = true) { return eval.Return(board, useHash, programSide, levels); }

    /// The ply's list, refilled with all moves and ordered with `bestMove` first.
    MoveList& GenerateOrderedMoves(int ply, Move bestMove);
    /// The ply's list, refilled with the tactical moves against `prey` and ordered.
    MoveList& GenerateOrderedTactics(int ply, SquareSet prey);

    /// Looks the position up, and credits a stored move that still refutes it.
    Transposition::Probe Recall(const Node& node);
    /// The score of a node whose moves have been tried. Stores it, and credits a move that raised alpha.
    int Conclude(const Node& node);

    const Levels& levels;
    Eval eval;
    History history;
    Transposition trans;

    std::chrono::milliseconds timeForSearch{1000};
    /// The colour that the engine plays in this search.
    int programSide = Color::White;
    std::uint64_t nodes = 0;
    int rootDepthCompleted = 0;
    /// While set, every node returns at once, and what it returns means nothing.
    bool isAborting = false;

private:
    static constexpr std::uint64_t NodesBetweenChecks = 100;

    void EnforceLimits(bool isMateSearch);

    Clock _clock;
    std::chrono::milliseconds _startTime{};
    std::uint64_t _lastNodesChecked = 0;
    std::vector<MoveList> _moveLists;
};

} // namespace Engine

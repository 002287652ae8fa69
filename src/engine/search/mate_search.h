#pragma once

#include "engine/search/engine_toolbox.h"

namespace Engine {

/// Looks for forced mates: every move to full depth, every check extended, on the simple evaluation.
class MateSearch {
public:
    explicit MateSearch(EngineToolbox& toolbox) : _toolbox(toolbox) {}

    /// Searches the toolbox's position up to `maxDepth` plies, for at most `maxTime`. Gives the first move of
    /// the quickest mate, otherwise the best move found; `NoMove` only when there is no legal move.
    Move GetBestMove(int maxDepth);

    /// The score of the deepest iteration that finished; see `Score::GetMateScore`.
    int GetRootScore() const { return _rootScore; }

    std::chrono::milliseconds maxTime{3000};
    /// When set, gets a line for each new best move.
    IPrinter* verbosePrinter = nullptr;

private:
    int AlphaBetaFast(int depth, int ply, int alpha, int beta);
    void DisplaySearchResult(int depth) const;

    EngineToolbox& _toolbox;
    Move _finalMove = NoMove;
    int _rootScore = 0;
};

} // namespace Engine

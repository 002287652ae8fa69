#pragma once

#include "engine/analysis/analysis_table.h"
#include "engine/base/environment.h"
#include "runtime/task.h"

#include <QString>

#include <optional>

namespace Chess::Results {

/// Hears the fraction done, the half-move and the number of half-moves.
using AnalysisProgress = std::function<void(float fraction, int step, int length)>;

/// What the engine found for one half-move.
struct AnalysedMove {
    Engine::AnalysisInfo Info;
    std::vector<int> SquaresNotForKing;
};

/// Has an engine of its own judge one side's moves, a half-move at a time on a pool thread. The game must
/// start from the standard position. Gives none if cancelled; a half-move under way is finished first.
Task<std::optional<std::vector<AnalysedMove>>> AnalyseGame(Engine::Environment environment, QString fen,
                                                           QString len, int side, AnalysisProgress progress,
                                                           std::stop_token token);

} // namespace Chess::Results

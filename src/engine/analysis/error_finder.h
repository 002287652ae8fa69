#pragma once

#include "engine/analysis/analysis_table.h"

namespace Engine {

/// One entry for each ply of an analysed table, with the worst moves of the analysed side labelled.
///
/// A move is labelled when it isn't the engine's and its score fell by more than a threshold. That starts at
/// `delta` and is adjusted until there are `targetErrors` errors, more in a long game. Missed and allowed
/// mates don't count.
std::vector<AnalysisInfo> FindErrors(const AnalysisTable& table, int delta, int targetErrors,
                                     IPrinter* verbose = nullptr);

/// The percentage of `side`'s moves that were the engine's choice too.
int GetMatchedMoves(const AnalysisTable& table, int side, IPrinter* verbose = nullptr);

/// What `side`'s moves lost on average.
int GetCentipawnLoss(const AnalysisTable& table, int side, IPrinter* verbose = nullptr);

} // namespace Engine

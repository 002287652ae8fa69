/*
 * Builds the table from a game record, with one blank ply per move text, and reads scores back for
 * display.
 */
#include "engine/analysis/analysis_table.h"

#include "engine/base/text.h"

#include <algorithm>

namespace Engine {

void AnalysisInfo::Print(IPrinter& printer) const {
    printer.WriteLine(gameMoveObject.ToString() + " " + commentMoveObject.ToString() + " " +
                      std::to_string(preMoveScore) + " " + std::to_string(postMoveScore) + " " +
                      commentString + " ");
}

AnalysisTable::AnalysisTable(std::string_view record, int side) : sideToAnalyse(side), gameRecord(record) {
    for (const std::string_view text : Split(Trim(record), ' ')) {
        moves.emplace_back(text);
    }
    // Keeps both vectors the same length, since the analysis indexes them with one ply number.
    plies.resize(moves.size());
}

int AnalysisTable::GetValueAfterMove(int n) const {
    constexpr int BarRange = 500;
    // Mate scores and other large values end at the bar's edge: 20000 gives 500 and -730 gives
    // -500.
    return std::clamp(plies.at(n).postMoveScore, -BarRange, BarRange);
}

} // namespace Engine

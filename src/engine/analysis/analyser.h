#pragma once

#include "engine/analysis/analysis_table.h"
#include "engine/rules/toolbox.h"
#include "engine/search/driver.h"

namespace Engine {

/// Fills an analysis table by searching the position before and after each move at full strength.
///
/// A move text that doesn't parse is not played; an illegal move throws `IllegalMoveException`.
class Analyser {
public:
    static constexpr int AnalysisDepth = 6;

    /// The game is replayed on `game`, which is left at the position after the last ply analysed.
    Analyser(Driver& engine, Toolbox& game) : _engine(engine), _game(game) {}

    /// Analyses the table's next ply; throws `std::out_of_range` when there is none.
    void MakeAnalysisStep(AnalysisTable& table);

    /// Analyses every ply, writes a summary line to `console` and answers with `FindErrors`.
    std::vector<AnalysisInfo> AnalyseGame(AnalysisTable& table, int delta, int targetErrors,
                                          IPrinter& console);

private:
    void AnalyseSingleMove(AnalysisTable& table, int index);
    Move SearchPosition();
    int ScoreFor(int sideToAnalyse) const;
    bool Parses(std::string_view text) const;

    Driver& _engine;
    Toolbox& _game;
};

} // namespace Engine

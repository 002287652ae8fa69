/*
 * Steps an engine through a game on pool threads, then turns its table into one record for each
 * half-move. The facade and table live in one shared run, which must be initialised before its
 * length is read and finalised only after the last step.
 */
#include "results/analysis/game_analyser.h"

#include "core/log/log.h"
#include "engine/facade/facade.h"
#include "runtime/format.h"
#include "runtime/pool.h"

namespace Chess::Results {
namespace {

/// One for each run, so that a new run never meets the last step of a stopped one.
struct Run {
    explicit Run(const Engine::Environment& environment) : Facade(environment) {}

    Engine::Facade Facade;
    Engine::AnalysisTable Table;
};

// The move list grows before each query, so the squares belong to the position after that
// half-move, counted from `fen`.
std::vector<AnalysedMove> Finalize(Run& run, const std::string& fen, int side) {
    std::vector<AnalysedMove> moves;
    std::string played;
    for (const Engine::AnalysisInfo& info : run.Facade.AnalysisFinalize(run.Table)) {
        played += info.gameMoveObject.ToString() + ' ';
        moves.push_back({info, run.Facade.GetSquaresNotForKing(fen, played, side)});
    }
    return moves;
}

} // namespace

Task<std::optional<std::vector<AnalysedMove>>> AnalyseGame(Engine::Environment environment, QString fen,
                                                           QString len, int side, AnalysisProgress progress,
                                                           std::stop_token token) {
    const auto run = std::make_shared<Run>(environment);
    run->Facade.SetInReviewMode(true);
    run->Facade.AnalysisInit(run->Table, len.toStdString(), side);
    const int length = run->Facade.AnalysisGetLength(run->Table);
    // With 40 half-moves, step 10 reports 0.25.
    const auto report = [&](int step) { progress(float(step) / float(length), step, length); };

    report(1);
    for (int step = 1; step <= length && !token.stop_requested(); ++step) {
        // The lambda holds its own share of the run, so the engine outlives a step still working
        // on the pool.
        co_await RunOnPool([run, side] { run->Facade.AnalysisStep(run->Table, side); });
        report(step);
    }
    // Checked again because a stop during the last step also ends the loop.
    if (token.stop_requested()) {
        co_return std::nullopt;
    }
    co_return Finalize(*run, fen.toStdString(), side);
}

} // namespace Chess::Results

/*
 * Measures the engine's speed and a facade's heap use with Google Benchmark. Engines get a clock
 * that stands still and a fixed seed from `Repeatable`, so that runs can be compared. Two of the
 * benchmarks need a long game, which the engine first plays against itself, ahead of the timed
 * loop.
 */
#include "engine/facade/facade.h"
#include "engine/rules/arbiter.h"
#include "engine/rules/perft.h"
#include "engine/search/driver.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

using namespace Engine;

constexpr std::array<std::string_view, 4> MiddleGames = {
    "r1bq1rk1/2p1bppp/p1np1n2/1p2p3/4P3/1BP2N1P/PP1P1PP1/RNBQR1K1 b - -",
    "r2q1rk1/3nbppp/p2pbn2/1p2p3/4P1P1/1NN1BP2/PPPQ3P/2KR1B1R w - -",
    "r1bq1rk1/pppnn1bp/3p2p1/3Ppp2/2P1P3/2NN4/PP1BBPPP/R2Q1RK1 b - -",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
};

/// The clock stands still, so the work is the same however busy the machine is.
Environment Repeatable(std::uint64_t seed = 1) {
    return {[] { return std::chrono::milliseconds(); }, seed, std::make_shared<DummyPrinter>()};
}

/// The record of a game that the engine plays against itself, and that is still going after `plies` moves.
std::string SelfPlayedGame(int plies, int level) {
    // A game that ends too early is dropped and the next seed tried, without limit, so `plies`
    // must be a length that games at this level do reach. The outcome is tested before the length:
    // with 80 plies, a game decided by its 80th move is dropped too.
    for (std::uint64_t seed = 1;; ++seed) {
        Facade facade(Repeatable(seed));
        Toolbox game;
        game.SetPosition(StartFen, "");
        std::string len;
        while (Arbiter::GetOutcome(game.board) == Arbiter::Outcome::Undecided) {
            if (game.GetDistanceFromStart() == plies) {
                return len;
            }
            const std::string move = facade.GetBestMove(StartFen, len, level).ToString();
            game.ReplayMove(move);
            len += move + ' ';
        }
    }
}

// kIsRate divides by the time measured, so `nodes` must be the sum over all iterations.
void CountNodes(benchmark::State& state, std::uint64_t nodes) {
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void Perft6(benchmark::State& state) {
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        nodes += Perft(Board(StartFen), 6);
    }
    CountNodes(state, nodes);
}
BENCHMARK(Perft6)->Unit(benchmark::kMillisecond);

void SearchMiddleGames(benchmark::State& state) {
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        for (const std::string_view fen : MiddleGames) {
            // A new driver for each position keeps a search from gaining by what an earlier one
            // left behind.
            Driver engine(Repeatable());
            engine.SetDepthFromStart(100);
            engine.GetBestMove(Board(fen), 10);
            nodes += engine.toolbox.nodes;
        }
    }
    CountNodes(state, nodes);
}
BENCHMARK(SearchMiddleGames)->Unit(benchmark::kMillisecond);

void Analyse80Plies(benchmark::State& state) {
    const std::string len = SelfPlayedGame(80, 7);
    for (auto _ : state) {
        Facade facade(Repeatable());
        AnalysisTable table;
        facade.AnalysisInit(table, len, Color::White);
        for (int ply = 0; ply < facade.AnalysisGetLength(table); ++ply) {
            facade.AnalysisStep(table, Color::White);
        }
        benchmark::DoNotOptimize(facade.AnalysisFinalize(table));
    }
}
BENCHMARK(Analyse80Plies)->Unit(benchmark::kMillisecond);

void PlayMoveAfter200Plies(benchmark::State& state) {
    const std::string len = SelfPlayedGame(200, 1);
    Facade facade(Repeatable());
    for (auto _ : state) {
        // `len` never grows, so each iteration starts from the same position. back() needs at
        // least one move, which a game still undecided has.
        const std::string move = facade.GetAvailableMoves(StartFen, len).back().ToString();
        benchmark::DoNotOptimize(facade.PlayMove(StartFen, len, move));
    }
}
BENCHMARK(PlayMoveAfter200Plies)->Unit(benchmark::kMicrosecond);

// Large blocks that malloc maps separately are missing from uordblks and counted in hblkhd. As
// doubles, two readings can be subtracted without wrapping below zero.
double HeapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void CreateFacade(benchmark::State& state) {
    for (auto _ : state) {
        const double before = HeapBytes();
        const Facade facade(Repeatable());
        // Read while the facade is alive. Each iteration overwrites the counter, so the last
        // figure stays.
        state.counters["bytes"] = HeapBytes() - before;
    }
}
BENCHMARK(CreateFacade)->Unit(benchmark::kMicrosecond);

} // namespace

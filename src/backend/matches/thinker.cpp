/*
 * Picks a search level from a rating and the time left, runs the search on a small thread pool
 * and, for computer players, holds the move back until a pause is over.
 */
#include "backend/matches/thinker.h"

#include "engine/facade/facade.h"
#include "engine/rules/board.h"
#include "engine/search/levels.h"
#include "runtime/pool.h"

namespace Chess::Backend {
namespace {

constexpr int SearchThreads = 2;
constexpr Duration ShortestPause = 800ms;
constexpr Duration LongestPause = 3500ms;
/// The higher levels search for a whole second; with less to spare than this they play like a lower one.
constexpr Duration HurryBelow = 1s;
constexpr int LevelInAHurry = 4;
constexpr int HighestLevel = 10;

/// The highest level whose rating the player has reached.
int LevelFor(int elo) {
    static const Engine::Levels levels;
    int level = 1;
    while (level < HighestLevel && levels.trueEloPerLevel[level + 1] <= elo) {
        ++level;
    }
    return level;
}

Task<std::string> AfterPause(Task<> pause, Task<std::string> search) {
    co_await pause;
    co_return co_await search;
}

} // namespace

Thinker::Thinker(Clock& clock, Random& random) : _clock(clock), _random(random) {
    _pool.setMaxThreadCount(SearchThreads);
}

Thinker::~Thinker() {
    // Drops the searches still queued; the pool's own destructor then waits for those already
    // running.
    _pool.clear();
}

Task<std::string> Thinker::ChooseMove(std::string len, int elo, Duration affordable, std::stop_token token) {
    const Duration pause = FromSeconds(_random.Range(ToSeconds(ShortestPause), ToSeconds(LongestPause)));
    // The hurry only lowers a level: with 600ms to spend, level 7 drops to 4 but level 3 stays.
    const int level = std::min(LevelFor(elo), affordable < HurryBelow ? LevelInAHurry : HighestLevel);
    return AfterPause(_clock.Delay(std::min(pause, affordable), std::move(token)),
                      Search(std::move(len), level));
}

Task<std::string> Thinker::Hint(std::string len) {
    return Search(std::move(len), Engine::Levels::HintLevel);
}

Task<std::string> Thinker::Search(std::string len, int level) {
    // The seed is drawn here and the lambda doesn't capture this, so the pool's threads don't
    // touch _random; each search also builds its own engine.
    const auto search = [len = std::move(len), level, seed = _random.NextSeed()] {
        Engine::Facade engine({.seed = seed});
        return engine.GetBestMove(Engine::StartFen, len, level).ToString();
    };
    return RunOnPool(search, _pool);
}

} // namespace Chess::Backend

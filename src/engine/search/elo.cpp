/*
 * Turns a rating into handicaps and writes them into `Levels`. The rating is clamped first and
 * then stretched by `VeryUglyTweak`. The blur follows the clamped value, while the chance of a
 * random move and the size of the node limit follow the stretched one.
 */
#include "engine/search/elo.h"

#include "engine/base/glob.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::Elo {
namespace {

constexpr int FullStrength = 3000;
constexpr int FirstWithoutBlur = 2000;
constexpr int FirstWithoutWeakMoves = 1200;
constexpr int FirstPlayingToWin = 100;
/// Ratings come from configuration; far lower ones would overflow the formulas.
constexpr int Lowest = -100'000;

int RandomMoveProbability(int elo) {
    // A percentage in whole numbers: 600 gives (400 - 200) / 3 = 66, and the formula reaches 0 at
    // 1200.
    return elo < FirstWithoutWeakMoves ? (400 - 2 * (elo / 6)) / 3 : 0;
}

std::uint64_t MaxNodes(int elo) {
    // Grows exponentially, doubling about every 206 points; 2000 allows roughly 22,400 nodes.
    return static_cast<std::uint64_t>(std::pow(2.718, (elo + 976.7) / 297.12));
}

void Report(const Levels& levels, int elo, int tweakedElo, IPrinter& logger) {
    logger.WriteLine("Random factor in evaluation is " + std::to_string(levels.evalDisturbance));
    if (elo < FullStrength) {
        logger.WriteLine("Real internal Elo value is " + std::to_string(tweakedElo) + " ");
    }
    logger.WriteLine("Random move probability is " + std::to_string(levels.randomMoveProbability));
    logger.WriteLine("Nodes limit is " + std::to_string(levels.maxNodes));
}

} // namespace

void SetGlobalsByElo(int elo, Levels& levels, IPrinter& logger) {
    elo = std::clamp(elo, Lowest, FullStrength);
    const int tweaked = VeryUglyTweak(elo);
    levels.evalDisturbance = elo < FirstWithoutBlur ? (FirstWithoutBlur - elo) / 8 : 0;
    levels.randomMoveProbability = RandomMoveProbability(tweaked);
    // At full strength the limit is 0, which `EnforceLimits` takes as no limit.
    levels.maxNodes = elo < FullStrength ? MaxNodes(tweaked) : 0;
    if (Glob::isReporting) {
        Report(levels, elo, tweaked, logger);
    }

    levels.rootMultiplier = 1;
    if (tweaked < FirstPlayingToWin) {
        levels.rootMultiplier = -1;
        // The chance now shrinks as the rating sinks: -500 is treated like 600, giving 66.
        levels.randomMoveProbability = RandomMoveProbability(FirstPlayingToWin - tweaked);
    }
}

int VeryUglyTweak(int elo) {
    if (elo <= 2000) {
        return elo;
    }
    elo += 5;
    // Each addition counts towards the next threshold, so the stretch builds on itself: 2020
    // starts as 2025, passes 2010, 2020 and 2030 at 5 points each, and ends at 2040.
    for (int threshold = 2010; threshold <= 2600; threshold += 10) {
        if (elo > threshold) {
            elo += std::min(5 + (threshold - 2000) / 100, 9);
        }
    }
    return elo;
}

} // namespace Engine::Elo

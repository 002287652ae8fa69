#pragma once

#include "engine/base/printer.h"
#include "engine/evaluation/eval.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Engine {

/// The twelve levels, and the limits of the one in force. 0 and 11 play at full strength; 1 to 10 are
/// weakened by what their internal Elo maps to.
struct Levels : EvalSettings {
    static constexpr int Count = 12;
    static constexpr int HintLevel = 11;
    static constexpr std::string_view defaultLevelString =
        "100, 275, 415, 550,  740, 1025, 1500, 2000, 2300, 2999";
    static constexpr std::string_view defaultTimeString =
        "1000, 1300, 1600, 1900, 2100, 2400, 2700, 3000, 4000, 5000";

    using Table = std::array<int, Count>;

    Levels() { SetStrengthByString(defaultLevelString); }

    /// Puts a level in force; throws `std::out_of_range` for one that doesn't exist.
    void SetLevel(int newLevel, IPrinter& logger);

    /// Reads the internal Elo of levels 1 to 10 from comma-separated integers. False when there are fewer
    /// than ten, or at the first that is no integer.
    bool SetStrengthByString(std::string_view input);
    /// The same for `timePerLevel`.
    bool SetTimeByString(std::string_view input);
    void DefineEloLevel(int definedLevel, int internalElo);

    /// How far below the best move a weak move may score.
    int GetQsDelta() const;

    /// Whether the level in force gets a search feature that levels 1 to `weakLevel` go without.
    bool IsUsedAboveLevel(int weakLevel) const { return level > weakLevel || level == 0; }

    static int ServerEloToInternal(int serverElo);

    int level = 0;
    int elo = 0;
    /// Plies from the start during which the book is used.
    int bookDepth = 0;
    /// 0 for no limit.
    std::uint64_t maxNodes = 0;
    /// A weak move is played when a draw from 1 to 99 is below this.
    int randomMoveProbability = 0;
    /// -1 makes the search choose its worst move.
    int rootMultiplier = 1;

    bool isRandomizedPersonality = false;
    /// Whether the internal Elo is derived from `trueEloPerLevel`.
    bool setByServerElo = false;
    Table trueEloPerLevel = {3000, 100, 400, 650, 1000, 1350, 1650, 1850, 2150, 2400, 2850, 3000};
    Table fauxEloPerLevel = {3000, 100, 250, 450, 875, 1000, 1150, 1750, 2150, 2300, 2999, 3000};
    /// In milliseconds. Only stored: the search budget is the same at every level.
    Table timePerLevel = {5000, 1000, 1300, 1600, 1900, 2100, 2400, 2700, 3000, 3300, 3600, 4100};
};

} // namespace Engine

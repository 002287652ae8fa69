/*
 * Turns a level number into the strength settings of a search. The two string readers fill the
 * per-level tables, and SetLevel then picks one entry as the Elo in force, so a changed strength
 * table takes effect only at the next SetLevel. GetQsDelta reads that same Elo.
 */
#include "engine/search/levels.h"

#include "engine/base/text.h"
#include "engine/search/elo.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

constexpr int WeakenedLevels = 10;
constexpr int BookPliesPerLevel = 3;
constexpr int FullBookDepth = 36;

std::optional<int> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

bool ReadLevelTable(std::string_view input, auto setEntry) {
    std::string compact(input);
    std::erase(compact, ' ');
    const auto fields = Split(compact, ',');
    if (fields.size() < WeakenedLevels) {
        return false;
    }
    for (int level = 1; level <= WeakenedLevels; ++level) {
        const auto value = ParseInteger(fields[level - 1]);
        if (!value) {
            return false;
        }
        // Entries are stored as they are read: with ten fields and a bad third one, levels 1 and 2
        // have already changed when this returns false.
        setEntry(level, *value);
    }
    return true;
}

} // namespace

void Levels::SetLevel(int newLevel, IPrinter& logger) {
    if (newLevel < 0 || newLevel >= Count) {
        throw std::out_of_range("level should be between 0 and 11");
    }
    level = newLevel;
    if (setByServerElo) {
        std::ranges::transform(trueEloPerLevel, fauxEloPerLevel.begin(), ServerEloToInternal);
    }
    elo = fauxEloPerLevel[level];
    Elo::SetGlobalsByElo(elo, *this, logger);
    // Level 2 gives 6 plies and level 9 gives 27; level 10 gets the full 36, like 0 and 11.
    bookDepth = level >= 1 && level < WeakenedLevels ? BookPliesPerLevel * level : FullBookDepth;
}

bool Levels::SetStrengthByString(std::string_view input) {
    return ReadLevelTable(input, [this](int entry, int value) { DefineEloLevel(entry, value); });
}

bool Levels::SetTimeByString(std::string_view input) {
    return ReadLevelTable(input, [this](int entry, int value) { timePerLevel[entry] = value; });
}

void Levels::DefineEloLevel(int definedLevel, int internalElo) {
    // A table derived from server Elo wins: the value is dropped without an error.
    if (!setByServerElo) {
        fauxEloPerLevel.at(definedLevel) = internalElo;
    }
}

// An Elo of 275 gives 925 * 6 / 8 = 693, one of 550 gives 650 * 3 / 5 = 390.
int Levels::GetQsDelta() const {
    if (elo <= 100) {
        return 30000;
    }
    if (elo < 450) {
        return (1200 - elo) * 6 / 8;
    }
    return elo <= 1200 ? (1200 - elo) * 3 / 5 : 0;
}

int Levels::ServerEloToInternal(int serverElo) {
    const double e = serverElo;
    // 1000 becomes 61.3 + 267.9 + 226 = 555.2, cut to 555.
    return static_cast<int>(0.0613 * e + 0.0002679 * e * e + 226);
}

} // namespace Engine

/*
 * Works out which engine levels are open, and how each is shown, from the best result stored per
 * level. Everything rests on BestLevelWonOrDrawn: the level just above the best one is open, those
 * beyond it are locked, and the rest show their own result.
 */
#include "core/levels/cpu_levels.h"

#include "core/player/storages.h"
#include "runtime/format.h"

namespace Chess {

CpuLockPanelPreferences::State CpuLockPanelPreferences::GetCorrectLockState(int level) const {
    // With a best level of 4, next is 5: level 5 is UNLOCKED, 6 is LOCKED, and 4 or lower goes on
    // to the switch. With no success yet, next is 1.
    if (const int next = GetHighestDifficultyWonOrDraw() + 1; level >= next) {
        return level == next ? State::UNLOCKED : State::LOCKED;
    }
    switch (_stats.CpuBestLevelResult.Value().ValueOr(level)) {
    case CpuGameResult::DRAW:
        return State::DRAW;
    case CpuGameResult::WIN:
        return State::WON;
    default:
        return State::NOT_PLAYED;
    }
}

StateContent CpuLockPanelPreferences::GetStateContent(int level) const {
    // Indexed by the number of the State, so the names must follow the order of that enumeration.
    constexpr std::array names{"unlocked", "locked", "draw", "won", "not_played"};
    const char* name = names[static_cast<int>(GetCorrectLockState(level))];
    return {Format("qrc:/art/levels/{}.svg", name), Format("cpu_level_state_{}", name)};
}

int CpuLockPanelPreferences::GetHighestDifficultyWonOrDraw() const {
    return std::max(BestLevelWonOrDrawn(_stats), 0);
}

int CpuLockPanelPreferences::GetHighestUnlockedDifficulty() const {
    // Once level 10 is won or drawn, the sum is 11 and the clamp brings it back to 10.
    return std::clamp(GetHighestDifficultyWonOrDraw() + 1, CpuDifficultyMinMax::Min,
                      CpuDifficultyMinMax::Max);
}

std::optional<StateContent> CpuBestResultPanelPreferences::GetBestResultDataEntry(CpuGameResult result) {
    if (result < CpuGameResult::LOST || result > CpuGameResult::WIN) {
        return std::nullopt;
    }
    const char* name = result == CpuGameResult::WIN ? "win" : result == CpuGameResult::DRAW ? "draw" : "lose";
    return StateContent{Format("qrc:/art/icons/result_{}.svg", name), Format("cpu_best_result_{}", name)};
}

int BestLevelWonOrDrawn(const StatsStorage& stats) {
    const auto results = stats.CpuBestLevelResult.Value();
    int level = CpuDifficultyMinMax::Max;
    // Going down from the top finds the highest success even if lower levels were skipped. A level
    // without an entry reads as NONE, which is less than DRAW.
    while (level >= 0 && results.ValueOr(level) < CpuGameResult::DRAW) {
        --level;
    }
    return level;
}

} // namespace Chess

/*
 * Rewrites the stored progress of all levels at once for testing. Each shortcut hands
 * `ChangeEveryLevel` a change to make per level; it loads the levels, fills the progress, applies
 * the change and saves once at the end.
 */
#include "learning/challenges/developer_shortcuts.h"

#include "learning/challenges/progress/challenge_levels.h"

#include <numeric>

namespace Chess::Learning::DeveloperShortcuts {
namespace {

Task<> ChangeEveryLevel(ChallengeLevelsSO& levels, std::function<void(const Level&, LevelProgress&)> change) {
    co_await levels.LoadLevels();
    // Must come before the loop, which looks up an entry for each level with `at`.
    levels.FillProgress();
    for (const Level& level : levels.Levels) {
        change(level, levels.Progress.levelProgresses.at(level.Index()));
    }
    levels.SaveStorage();
}

Task<> ClearAllBut(ChallengeLevelsSO& levels, int fieldsLeft, LevelState state) {
    return ChangeEveryLevel(levels, [=](const Level& level, LevelProgress& progress) {
        progress.state = state;
        // With 64 fields and one left, the indexes become 0 to 62 and the knight stands on 63, the
        // field still to be cleared.
        progress.ClearIndexes.resize(level.FieldCount() - fieldsLeft);
        std::iota(progress.ClearIndexes.begin(), progress.ClearIndexes.end(), 0);
        progress.KnightPosition = level.FieldCount() - 1;
    });
}

} // namespace

Task<> UnlockChallenges(ChallengeLevelsSO& levels) {
    return ChangeEveryLevel(levels, [](const Level&, LevelProgress& progress) {
        if (progress.state != LevelState::Playing) {
            progress.state = LevelState::Finished;
        }
    });
}

Task<> FinishChallengesWithoutOne(ChallengeLevelsSO& levels) {
    return ClearAllBut(levels, 1, LevelState::Playing);
}

Task<> FinishChallenges(ChallengeLevelsSO& levels) {
    return ClearAllBut(levels, 0, LevelState::Finished);
}

} // namespace Chess::Learning::DeveloperShortcuts

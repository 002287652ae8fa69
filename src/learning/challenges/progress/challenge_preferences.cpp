/*
 * Keeps the rules of progress: cleared fields are shoes, the shoes of all levels together unlock
 * the next one, and the last field finishes a level. PopulateProgressTableIfNeeded creates the
 * entries that the lookups by level index depend on.
 */
#include "learning/challenges/progress/challenge_preferences.h"

#include <numeric>

namespace Chess::Learning {

using enum LevelState;

LevelProgress* ChallengePreferences::GetCurrentProgress() {
    return CurrentLevel ? &levelProgresses.at(CurrentLevel->Index()) : nullptr;
}

int ChallengePreferences::GetShoesCount() const {
    return std::transform_reduce(levelProgresses.begin(), levelProgresses.end(), 0, std::plus{},
                                 std::mem_fn(&LevelProgress::ClearedCount));
}

int ChallengePreferences::PopulateProgressTableIfNeeded(std::span<const Level> levels) {
    // Only ever grows, so a shorter list of levels doesn't erase stored progress.
    levelProgresses.resize(std::max(levelProgresses.size(), levels.size()));
    int lastOpen = -1;
    for (int index = 0; index < std::ssize(levels); ++index) {
        LevelState& state = levelProgresses[index].state;
        if (index == 0 && state != Finished) {
            state = Playing;
        }
        if (state == Finished || state == Playing) {
            lastOpen = index;
        }
    }
    if (lastOpen + 1 < std::ssize(levelProgresses)) {
        // Finished, Playing, Lock, Lock answers 1 and turns entry 2 into Unlock.
        levelProgresses[lastOpen + 1].state = Unlock;
    }
    return lastOpen;
}

void ChallengePreferences::ClearField(int field) {
    LevelProgress& progress = levelProgresses.at(CurrentLevel.value().Index());
    progress.KnightPosition = field;
    // A field counted twice could finish the level while another is still uncleared.
    if (!progress.IsCleared(field)) {
        progress.ClearIndexes.push_back(field);
    }
    if (progress.ClearedCount() == CurrentLevel->FieldCount()) {
        progress.state = Finished;
    }
}

void ChallengePreferences::Clear() {
    CurrentLevel.reset();
    levelProgresses.clear();
}

int ChallengePreferences::RecalculateChallengesCount(std::span<const Level> levels) {
    return std::transform_reduce(levels.begin(), levels.end(), 0, std::plus{},
                                 std::mem_fn(&Level::FieldCount));
}

int ChallengePreferences::UnlockThreshold(std::span<const Level> levels, int index) {
    const auto fieldsBefore = static_cast<float>(RecalculateChallengesCount(levels.first(index)));
    // Rounds down: with 41 fields before the level, 0.4 of them is 16.4, so 16 shoes are enough.
    // The first level needs 0.
    return static_cast<int>(REQUIRED_PERCENTAGE_TO_UNLOCK * fieldsBefore);
}

} // namespace Chess::Learning

/*
 * Holds the levels beside the player's progress: the constructor restores the progress, LoadLevels
 * reads the levels if there are none yet, and OpenLevel hands one to the board.
 */
#include "learning/challenges/progress/challenge_levels.h"

#include "core/json/loading_model_helper.h"
#include "core/player/storages.h"

namespace Chess::Learning {

ChallengeLevelsSO::ChallengeLevelsSO(DataFolder& folder, StatsStorage& stats)
    : _stats(stats), _storage(folder, "challenges", Progress) {
    _storage.LoadObjects();
}

Task<> ChallengeLevelsSO::LoadLevels() {
    if (Levels.empty()) {
        Levels = co_await LoadingModelHelper::LoadData<Level>("levels");
    }
    _stats.AvailableChallengesCount.Set(ChallengePreferences::RecalculateChallengesCount(Levels));
}

int ChallengeLevelsSO::StoredChallengesCount() const {
    return _stats.AvailableChallengesCount.Value();
}

int ChallengeLevelsSO::FillProgress() {
    const int lastOpen = Progress.PopulateProgressTableIfNeeded(Levels);
    SaveStorage();
    return lastOpen;
}

void ChallengeLevelsSO::OpenLevel(const Level& level) {
    // A win left over from the last puzzle would make the board open as if returning from it.
    Result.status = ChallegeStatus::PLAYING;
    Progress.CurrentLevel = level;
    // Comes last, since KnightGame throws without a current level.
    emit miniGameEvent();
}

void ChallengeLevelsSO::Clear() {
    Progress.Clear();
    Result = {};
    SaveStorage();
}

} // namespace Chess::Learning

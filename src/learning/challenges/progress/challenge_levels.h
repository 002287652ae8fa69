#pragma once

#include "account/clearable.h"
#include "core/storage/persistent_storage.h"
#include "learning/challenges/progress/challenge_preferences.h"
#include "learning/challenges/progress/challenge_result.h"
#include "runtime/lifetime.h"
#include "runtime/task.h"

namespace Chess {
struct StatsStorage;
}

namespace Chess::Learning {

/// The levels, and the one store of the player's progress, which is loaded as soon as this exists.
class ChallengeLevelsSO final : public QObject, public LifetimeOwner, public Accounts::IClearable {
    Q_OBJECT

public:
    ChallengeLevelsSO(DataFolder& folder, StatsStorage& stats);

    ChallengePreferences Progress;
    ChallengeResult Result;
    /// Empty until `LoadLevels`.
    std::vector<Level> Levels;

    /// Reads the levels, and stores the number of their fields in the statistics.
    Task<> LoadLevels();
    /// The number of fields as the statistics hold it: that of the levels last loaded, in this run or before.
    int StoredChallengesCount() const;
    /// `PopulateProgressTableIfNeeded`, saved.
    int FillProgress();
    void SaveStorage() const { _storage.SaveObjects(); }

    /// Makes it the current level, and asks for its board.
    void OpenLevel(const Level& level);

    void Clear() override;

signals:
    void miniGameEvent();

private:
    StatsStorage& _stats;
    PersistentStorage _storage;
};

} // namespace Chess::Learning

#pragma once

#include "learning/challenges/progress/levels.h"

namespace Chess::Learning {

/// Stored as its number.
enum class LevelState {
    Finished,
    Playing,
    /// Next in line: enough shoes open it.
    Unlock,
    Lock,
};

struct LevelProgress {
    static constexpr int NotPlaced = -1;

    int CollectedLevelGold = 0;
    LevelState state = LevelState::Lock;
    /// In the order of clearing, each once.
    std::vector<int> ClearIndexes;
    int KnightPosition = NotPlaced;
    /// The level's chest has been credited.
    bool IsRewardCollected = false;

    int ClearedCount() const { return static_cast<int>(ClearIndexes.size()); }
    bool IsCleared(int field) const { return std::ranges::count(ClearIndexes, field) > 0; }

    CHESS_JSON_FIELDS(LevelProgress, CollectedLevelGold, state, ClearIndexes, KnightPosition,
                      IsRewardCollected)
};

/// How far the player has come. A cleared field is called a shoe. `ChallengeLevelsSO` loads and saves this.
struct ChallengePreferences {
    static constexpr float REQUIRED_PERCENTAGE_TO_UNLOCK = 0.4F;

    /// The level being played; not stored.
    std::optional<Level> CurrentLevel;
    /// Gold won by the puzzle under way; back to 0 when one starts. Not stored.
    int EarnedReward = 0;
    int CollectedGold = 0;
    /// By the levels' indexes.
    std::vector<LevelProgress> levelProgresses;

    /// Null without a current level.
    LevelProgress* GetCurrentProgress();
    int GetShoesCount() const;

    /// Gives every level an entry, opens the first and offers the one after the last open level, whose index
    /// it answers.
    int PopulateProgressTableIfNeeded(std::span<const Level> levels);
    /// Puts the knight on a field of the current level whose puzzle is won. The last one finishes the level.
    void ClearField(int field);
    void Clear();

    /// The number of fields.
    static int RecalculateChallengesCount(std::span<const Level> levels);
    /// The shoes, from any levels, that unlock the level of that index.
    static int UnlockThreshold(std::span<const Level> levels, int index);

    CHESS_JSON_FIELDS(ChallengePreferences, CollectedGold, levelProgresses)
};

} // namespace Chess::Learning

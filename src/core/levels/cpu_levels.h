#pragma once

#include "core/player/player_types.h"

#include <QUrl>

#include <optional>

namespace Chess {

struct StatsStorage;

/// The engine levels that can be chosen.
struct CpuDifficultyMinMax {
    static constexpr int Min = 1;
    static constexpr int Max = 10;
};

/// How a state is shown: a picture and a caption.
struct StateContent {
    QUrl Sprite;
    QString LocalizationKey;
};

/// Which engine levels are open to the player.
class CpuLockPanelPreferences {
public:
    enum class State { UNLOCKED, LOCKED, DRAW, WON, NOT_PLAYED };

    explicit CpuLockPanelPreferences(StatsStorage& stats) : _stats(stats) {}

    State GetCorrectLockState(int level) const;
    StateContent GetStateContent(int level) const;
    /// 0 if there is none.
    int GetHighestDifficultyWonOrDraw() const;
    int GetHighestUnlockedDifficulty() const;

private:
    StatsStorage& _stats;
};

namespace CpuBestResultPanelPreferences {

/// How a best result is shown; none for a level that was never played.
std::optional<StateContent> GetBestResultDataEntry(CpuGameResult result);

} // namespace CpuBestResultPanelPreferences

/// The highest level that was won or drawn; -1 if there is none.
int BestLevelWonOrDrawn(const StatsStorage& stats);

} // namespace Chess

#pragma once

#include "core/player/player_types.h"

#include <QObject>
#include <QUrl>

namespace Chess {

struct StatsStorage;

/// The achievements on the player's profile. Its signals tell the account what to publish as highlights.
class ProfileStats : public QObject {
    Q_OBJECT

public:
    explicit ProfileStats(StatsStorage& stats) : _stats(stats) {}

    /// The challenges keep their own progress, and lend their count here.
    void SetChallengeProgress(std::function<int()> countCompleted) {
        _countCompleted = std::move(countCompleted);
    }
    int ChallengesCompleted() const { return _countCompleted ? _countCompleted() : 0; }
    int ChallengesTotal() const;
    void RegisterChallengesProgressHighlight();

    /// The highest level won or drawn; -1 if there is none.
    int GetBestCpuWonOrDraw() const;
    CpuGameResult GetCpuGameResultForDifficulty(int level) const;
    /// 1 for a level that was won, else 0.
    int GetHighlightsHighestReachedCpuReason(int level) const;
    /// For the end of every game against the engine. Keeps the result only if it is the level's best.
    void SetBestCpuGameResult(int level, CpuGameResult result);

    /// Of rooms with equal wins, the one first won in last; empty if nothing was won.
    QString RoomWithMostWinsId() const;
    QUrl RoomIconForHighestWinRoom() const;

signals:
    void CpuLevelHighlightChanged(int highestReachedLevel, int reason);
    void ChallengesHighlightChanged(int completed, int total);

private:
    StatsStorage& _stats;
    std::function<int()> _countCompleted;
};

} // namespace Chess

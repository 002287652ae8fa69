#pragma once

#include "core/player/storages.h"
#include "runtime/clock.h"

namespace Chess::Accounts {

/// What the summary of an online game says of the player. Each part may be missing.
struct SummaryValues {
    struct Onboarding {
        qint64 CompletedGames = 0;
        qint64 TotalGames = 0;
    };
    struct Tournament {
        qint64 Score = 0;
        qint64 LeaderboardPosition = 0;
    };

    /// The first Elo, from the game that ends onboarding.
    std::optional<qint64> OnboardingElo;
    std::optional<qint64> Elo;
    std::optional<qint64> Xp;
    std::optional<Onboarding> OnboardingProgress;
    std::optional<Tournament> TournamentProgress;
};

/// The rules over the player's stored statistics. Plain values are in `Stored`:
/// `stats.Stored.EloRating.Value()`.
class Stats {
public:
    Stats(StatsStorage& stored, Clock& clock) : Stored(stored), _clock(clock) {}

    StatsStorage& Stored;

    /// From 0 to 1.
    float OnboardingProgress() const;
    bool HasOnboardingCompleted() const;
    void IncrementOnboardingGamesIfNeeded();

    void UpdateFromSummary(const SummaryValues& summary);
    /// Takes the server's Elo. Having one ends onboarding.
    void EnsureEloIsUpToDate(int elo);

    /// Each is 0 for a room never played.
    int WinsPerRoom(const QString& roomId) const;
    int DrawsPerRoom(const QString& roomId) const;
    int LossesPerRoom(const QString& roomId) const;
    int GamesPlayedPerRoom(const QString& roomId) const;
    int MinMovesToMatePerRoom(const QString& roomId) const;
    /// The current run of wins, not the best one.
    int LongestWinningStreakPerRoom(const QString& roomId) const;
    int GamesPlayedOnlineSum() const;
    /// Empty if no game was won. Of equal rooms, the one first won in later.
    QString RoomWithMostWinsId() const;
    int RoomWithMostWinsWinCount() const { return WinsPerRoom(RoomWithMostWinsId()); }

    void IncrementWinForRoom(const QString& roomId);
    void IncrementDrawForRoom(const QString& roomId);
    void IncrementLossForRoom(const QString& roomId);
    /// Keeps the smaller of the stored and the given count.
    void IncrementMinMovesToMateForRoom(const QString& roomId, int movesToMate);

    CpuGameResult GetCpuBestLevelResult(int level) const;
    /// Stores it even if it is worse.
    void SetCpuBestLevelResult(int level, CpuGameResult result);
    void ResetCpuBestLevelResult() { Stored.CpuBestLevelResult.Set({}); }
    bool HasFreeAnalysis() const { return Stored.AvailableFreeGameAnalysisCount.Value() > 0; }

    void IncrementPlayedGamesCountersForAds();
    void ResetPlayedGamesCountersForAds() { Stored.GamesPlayedWithoutInterstitialForAds.Set(0); }
    void IncreaseChallengeCounter();
    void ResetChallengesInterstitialCounter() { Stored.ChallengeCounterInterstitial.Set(0); }
    void IncrementArenaGamesPlayed() { Stored.ArenaGamesPlayed.Add(1); }
    void ResetArenaGamesPlayed() { Stored.ArenaGamesPlayed.Set(0); }

private:
    using PerRoom = StorageEntry<OrderedMap<QString, int>>;

    void RecordGame(const QString& roomId, PerRoom& results, int streak);
    void AddEloHistoryEntry(int elo);

    Clock& _clock;
};

} // namespace Chess::Accounts

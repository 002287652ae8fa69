/*
 * Reads and updates the player's counters directly in Stored. A finished room game goes through
 * RecordGame, which moves the game count, one result counter and the streak together. Ratings
 * arrive from a server summary or through EnsureEloIsUpToDate, and both may add to a history keyed
 * by Unix seconds.
 */
#include "account/storage/stats.h"

#include "account/unix_time.h"

namespace Chess::Accounts {

// The cast comes before the division because whole numbers would round down to 0: 2 of 5 games
// gives 0.4.
float Stats::OnboardingProgress() const {
    const int needed = Stored.OnboardingGamesNeeded.Value();
    // A server that asks for no games leaves nothing to play, and a bar can't show a division by zero.
    return needed > 0
               ? static_cast<float>(Stored.OnboardingGamesCompleted.Value()) / static_cast<float>(needed)
               : 1;
}

bool Stats::HasOnboardingCompleted() const {
    return Stored.OnboardingGamesCompleted.Value() == Stored.OnboardingGamesNeeded.Value();
}

// Capped at the needed number, since completion is tested for equality: at 5 of 5 another call
// stores 5 again.
void Stats::IncrementOnboardingGamesIfNeeded() {
    Stored.OnboardingGamesCompleted.Set(
        std::min(Stored.OnboardingGamesCompleted.Value() + 1, Stored.OnboardingGamesNeeded.Value()));
}

void Stats::UpdateFromSummary(const SummaryValues& summary) {
    const auto store = [](StorageEntry<int>& entry, qint64 value) { entry.Set(static_cast<int>(value)); };
    if (const auto& progress = summary.OnboardingProgress) {
        store(Stored.OnboardingGamesCompleted, progress->CompletedGames);
        store(Stored.OnboardingGamesNeeded, progress->TotalGames);
    }
    if (const auto& progress = summary.TournamentProgress) {
        store(Stored.ArenaProgressScore, progress->Score);
        store(Stored.ArenaProgressLeaderboardPosition, progress->LeaderboardPosition);
    }
    if (summary.Xp) {
        store(Stored.XpRating, *summary.Xp);
    }
    // A present Elo wins over the onboarding one, even if it is 0. A rating of 0 is stored but
    // kept out of the history.
    if (const auto elo = summary.Elo ? summary.Elo : summary.OnboardingElo) {
        store(Stored.EloRating, *elo);
        if (Stored.EloRating.Value() > 0) {
            AddEloHistoryEntry(Stored.EloRating.Value());
        }
    }
}

void Stats::EnsureEloIsUpToDate(int elo) {
    Stored.OnboardingGamesCompleted.Set(Stored.OnboardingGamesNeeded.Value());
    Stored.EloRating.Set(elo);
    const auto history = Stored.EloHistory.Value();
    // The history is keyed by time, and its last entry is taken as the newest. The empty check has
    // to come first, as an empty map has no entry before its end.
    if (history.empty() || std::prev(history.end())->second != elo) {
        AddEloHistoryEntry(elo);
    }
}

int Stats::WinsPerRoom(const QString& roomId) const {
    return Stored.WinsPerRoom.Value().ValueOr(roomId);
}

int Stats::DrawsPerRoom(const QString& roomId) const {
    return Stored.DrawsPerRoom.Value().ValueOr(roomId);
}

int Stats::LossesPerRoom(const QString& roomId) const {
    return Stored.LossesPerRoom.Value().ValueOr(roomId);
}

int Stats::GamesPlayedPerRoom(const QString& roomId) const {
    return Stored.GamesPlayedPerRoom.Value().ValueOr(roomId);
}

int Stats::MinMovesToMatePerRoom(const QString& roomId) const {
    return Stored.MinMovesToMatePerRoom.Value().ValueOr(roomId);
}

int Stats::LongestWinningStreakPerRoom(const QString& roomId) const {
    return Stored.LongestWinningStreakPerRoom.Value().ValueOr(roomId);
}

int Stats::GamesPlayedOnlineSum() const {
    int sum = 0;
    for (const auto& [roomId, games] : Stored.GamesPlayedPerRoom.Value()) {
        sum += games;
    }
    return sum;
}

QString Stats::RoomWithMostWinsId() const {
    QString best;
    int mostWins = std::numeric_limits<int>::min();
    for (const auto& [roomId, wins] : Stored.WinsPerRoom.Value()) {
        // Ties go to the room met later, so 4 and 4 picks the second. With no rooms at all the id
        // stays empty.
        if (wins >= mostWins) {
            best = roomId;
            mostWins = wins;
        }
    }
    return best;
}

void Stats::IncrementWinForRoom(const QString& roomId) {
    RecordGame(roomId, Stored.WinsPerRoom, LongestWinningStreakPerRoom(roomId) + 1);
}

void Stats::IncrementDrawForRoom(const QString& roomId) {
    RecordGame(roomId, Stored.DrawsPerRoom, 0);
}

void Stats::IncrementLossForRoom(const QString& roomId) {
    RecordGame(roomId, Stored.LossesPerRoom, 0);
}

void Stats::IncrementMinMovesToMateForRoom(const QString& roomId, int movesToMate) {
    // A room without a mate counts as the largest int, so its first mate is stored; after 23
    // moves, 30 changes nothing and 18 replaces it.
    if (movesToMate < Stored.MinMovesToMatePerRoom.Value().ValueOr(roomId, std::numeric_limits<int>::max())) {
        Stored.MinMovesToMatePerRoom.Update([&](auto& moves) { moves[roomId] = movesToMate; });
    }
}

CpuGameResult Stats::GetCpuBestLevelResult(int level) const {
    return Stored.CpuBestLevelResult.Value().ValueOr(level, CpuGameResult::NONE);
}

// Overwrites without comparing, so a caller that wants to keep the better result has to check
// GetCpuBestLevelResult first.
void Stats::SetCpuBestLevelResult(int level, CpuGameResult result) {
    Stored.CpuBestLevelResult.Update([&](auto& results) { results[level] = result; });
}

void Stats::IncrementPlayedGamesCountersForAds() {
    Stored.GamesPlayedForAds.Add(1);
    Stored.GamesPlayedWithoutInterstitialForAds.Add(1);
}

void Stats::IncreaseChallengeCounter() {
    Stored.ChallengesPlayed.Add(1);
    Stored.ChallengeCounterInterstitial.Add(1);
}

void Stats::RecordGame(const QString& roomId, PerRoom& results, int streak) {
    // Older versions counted wins but not games; those wins join the games here.
    const int wins = WinsPerRoom(roomId);
    // With 5 wins and 0 games, a new game brings the count to 6. The wins are read before the
    // counter below goes up, or a room's first win would count as two games.
    const int uncountedWins = wins > GamesPlayedPerRoom(roomId) ? wins : 0;
    Stored.GamesPlayedPerRoom.Update([&](auto& games) { games[roomId] += uncountedWins + 1; });
    results.Update([&](auto& counts) { ++counts[roomId]; });
    Stored.LongestWinningStreakPerRoom.Update([&](auto& streaks) { streaks[roomId] = streak; });
}

void Stats::AddEloHistoryEntry(int elo) {
    const qint64 now = UnixSeconds(_clock.UtcNow());
    // One entry per second: a further rating within the same second is not added, and the first
    // one stays.
    if (!Stored.EloHistory.Value().contains(now)) {
        Stored.EloHistory.Update([&](auto& history) { history[now] = elo; });
    }
}

} // namespace Chess::Accounts

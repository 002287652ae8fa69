#pragma once

#include "core/storage/storage_entry.h"
#include "liveops/schedule/live_ops_tournament.h"
#include "runtime/clock.h"
#include "tournaments/arena/model/arena_tournament_data.h"

namespace Chess::Online {
class Service;
}

namespace Chess::Arena {

enum class ArenaTournamentState {
    /// The player may join, but not yet play.
    Pending,
    Active,
    /// The results are final, and prizes can be claimed.
    ReadOnly,
    /// Also before it is created.
    Ended,
};

struct ArenaPrefs {
    Storage& Store;
    StorageEntry<QString> ArenaJoinedId{Store, "arena_joined_id_key", "", Transfer::Yes};
    /// The joined tournament, until its prizes are claimed.
    StorageEntry<QString> ArenaRewardsId{Store, "arena_rewards_id_key", "", Transfer::Yes};
};

/// What the player achieved in a finished tournament.
struct ArenaPersonalRewards {
    static constexpr int NotSpecifiedValue = -1;

    struct ArenaRankingResults {
        int Position = NotSpecifiedValue;
        int Points = NotSpecifiedValue;
    };

    ArenaRankingResults RankingResults;
    std::vector<PrizeResource> Rewards;
};

/// The current arena tournament. It runs no timer: each answer is for the moment of asking.
///
/// A refresh of the schedule replaces it with a new one, so hold the pointer while awaiting it. Its requests
/// raise what `Service::Try` raises, and then change nothing.
class ArenaTournament final : public LiveOps::ILiveOpsTournament, public LifetimeOwner {
public:
    static constexpr LiveOps::LiveOpsType Type = LiveOps::LiveOpsType::Arena;
    static constexpr int ArenaSupportedMaxLogicVersion = 2;
    static constexpr auto InvalidGameRewardMessage = "Invalid reward for winning arena game";

    ArenaTournament(ArenaTournamentData data, Online::Service& onlineService, ArenaPrefs& prefs, Clock& clock)
        : Data(std::move(data)), _onlineService(onlineService), _prefs(prefs), _clock(clock) {}

    const ArenaTournamentData Data;

    ArenaTournamentState GetState() const;
    bool IsPending() const { return GetState() == ArenaTournamentState::Pending; }
    bool IsActive() const { return GetState() == ArenaTournamentState::Active; }
    bool IsReadOnly() const { return GetState() == ArenaTournamentState::ReadOnly; }
    bool IsEnded() const override { return GetState() == ArenaTournamentState::Ended; }
    bool IsStarted() const override { return SecondsLeftTo(Data.CreateTime) <= 0; }
    LiveOps::LiveOpsType GetLiveOpsType() const override { return Type; }
    /// In seconds; 0 once it has ended.
    int TimeLeftToStateChange() const;
    /// For one of the times of `Data`.
    int SecondsLeftTo(int unixTime) const;

    bool IsAppUpdateNeeded() const { return Data.Metadata.MinLogicVersion > ArenaSupportedMaxLogicVersion; }
    bool IsPlayerTournamentParticipant() const { return Data.Id == _prefs.ArenaJoinedId.Value(); }
    bool HasPlayerUnclaimedRewards() const { return Data.Id == _prefs.ArenaRewardsId.Value(); }
    bool CanPlayerClaimRewards() const;

    /// Null if there is no such group.
    const PrizeGroup* GetPrizeGroupByGroupId(const QString& groupId) const;
    /// The prize of a won game, unless there isn't exactly one. Logs nothing.
    std::optional<int> FindGameWonReward() const;
    /// These log and raise unless a won game has exactly one prize.
    int GetGameWonReward() const;
    int GetGameDrawReward() const { return GetGameWonReward() / 2; }

    Task<> Join();
    Task<ArenaPersonalRewards> GetPersonalRewards();
    /// Confirms the grants that `GetPersonalRewards` of this very object has loaded.
    Task<> ConfirmRewardsClaimed();
    /// Of any tournament, such as the championship.
    Task<Online::LeaderboardRecordList> ListTournamentRecordsAsync(QString tournamentId, int limit,
                                                                   bool withUserRecords,
                                                                   std::optional<qint64> endTimestamp,
                                                                   QString cursor, std::stop_token token);
    Task<std::optional<Online::ApplyRvBonusResponse>> ApplyRvBonus(std::stop_token token);

private:
    Task<ArenaPersonalRewards::ArenaRankingResults> LoadOwnResult();
    Task<> LoadGrants();

    Online::Service& _onlineService;
    ArenaPrefs& _prefs;
    Clock& _clock;
    std::vector<PrizeResource> _unclaimedRewards;
    Online::TextList _grantIDsAwaitingClaim;
};

using ArenaTournamentPtr = std::shared_ptr<ArenaTournament>;

/// Builds the tournament of an arena event, for the schedule.
class ArenaTournaments : public LifetimeOwner {
public:
    ArenaTournaments(Online::Service& onlineService, ArenaPrefs& prefs, Clock& clock)
        : _onlineService(onlineService), _prefs(prefs), _clock(clock) {}

    /// Null if the game server has none of the event's category within its time.
    Task<LiveOps::TournamentPtr> GetArenaTournament(LiveOps::LiveOpsEvent::Arena event,
                                                    std::stop_token token);

private:
    Online::Service& _onlineService;
    ArenaPrefs& _prefs;
    Clock& _clock;
};

/// How every countdown of the arena reads: "1d 2h 3m", or below a day "2h 3m 4s".
namespace ArenaTimeFormatter {
QString FormatTime(int seconds);
}

} // namespace Chess::Arena

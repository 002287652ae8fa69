/*
 * Answers which phase an arena tournament is in and carries its requests to the game server.
 * Phases are worked out from the clock at each call, whereas joining and unclaimed prizes are
 * remembered as tournament ids in ArenaPrefs. Claiming takes two steps on the same object:
 * GetPersonalRewards loads the grant ids, then ConfirmRewardsClaimed sends them. Stored state
 * changes after a successful answer, so a request that raises leaves it as it was.
 */
#include "tournaments/arena/model/arena_tournament.h"

#include "account/unix_time.h"
#include "core/log/log.h"
#include "online/service/service.h"
#include "runtime/format.h"
#include "ui/kit/timers/text_timer.h"

namespace Chess::Arena {

using Online::RtsClient;
using enum ArenaTournamentState;

// Each phase includes its first second and excludes its last bound. Example with CreateTime 100,
// StartActive 200, EndActive 300 and EndTime 400: 99 is Ended, 100 Pending, 200 Active, 300
// ReadOnly and 400 Ended.
ArenaTournamentState ArenaTournament::GetState() const {
    const qint64 now = Accounts::UnixSeconds(_clock.UtcNow());
    if (Data.CreateTime <= now && now < Data.StartActive) {
        return Pending;
    }
    if (Data.StartActive <= now && now < Data.EndActive) {
        return Active;
    }
    // With the times in order, being before EndActive at this point means being before CreateTime.
    return now < Data.EndActive || now >= Data.EndTime ? Ended : ReadOnly;
}

int ArenaTournament::TimeLeftToStateChange() const {
    switch (GetState()) {
    case Pending:
        return SecondsLeftTo(Data.StartActive);
    case Active:
        return SecondsLeftTo(Data.EndActive);
    case ReadOnly:
        return SecondsLeftTo(Data.EndTime);
    // A tournament that is not yet created lands here too, and so gives 0 rather than the time to
    // its creation.
    case Ended:
        break;
    }
    return 0;
}

int ArenaTournament::SecondsLeftTo(int unixTime) const {
    // Negative once the time has passed; IsStarted relies on that.
    return static_cast<int>(unixTime - Accounts::UnixSeconds(_clock.UtcNow()));
}

bool ArenaTournament::CanPlayerClaimRewards() const {
    return IsReadOnly() && IsPlayerTournamentParticipant() && HasPlayerUnclaimedRewards();
}

const PrizeGroup* ArenaTournament::GetPrizeGroupByGroupId(const QString& groupId) const {
    const auto group = std::ranges::find(Data.Metadata.PrizeGroups, groupId, &PrizeGroup::GroupId);
    // Points into Data, so it is valid only while this tournament lives.
    return group == Data.Metadata.PrizeGroups.end() ? nullptr : &*group;
}

std::optional<int> ArenaTournament::FindGameWonReward() const {
    const PrizeGroup* group = GetPrizeGroupByGroupId(Online::PrizeGroupId::GameWin);
    if (!group || group->Prizes.size() != 1) {
        return std::nullopt;
    }
    return group->Prizes.front().ResourceAmount;
}

int ArenaTournament::GetGameWonReward() const {
    const std::optional<int> reward = FindGameWonReward();
    if (!reward) {
        Log::Error(InvalidGameRewardMessage);
        throw std::runtime_error(InvalidGameRewardMessage);
    }
    return *reward;
}

Task<> ArenaTournament::Join() {
    // Decided by the stored id without asking the server, so joining again costs no request.
    if (IsPlayerTournamentParticipant()) {
        co_return;
    }
    co_await _onlineService.Try(
        [id = Data.Id](RtsClient& client, std::stop_token) { return client.JoinTournament(id); });
    // The two ids part ways later: a claim empties ArenaRewardsId, while ArenaJoinedId stays, so
    // the player remains a participant with nothing left to claim.
    _prefs.ArenaJoinedId.Set(Data.Id);
    _prefs.ArenaRewardsId.Set(Data.Id);
}

Task<ArenaPersonalRewards> ArenaTournament::GetPersonalRewards() {
    const auto result = co_await LoadOwnResult();
    // An empty list is asked for again, since the grants may come late: kept, it would hide them, and their
    // claim, for as long as this tournament object lives.
    if (_grantIDsAwaitingClaim.empty()) {
        co_await LoadGrants();
    }
    co_return ArenaPersonalRewards{result, _unclaimedRewards};
}

Task<ArenaPersonalRewards::ArenaRankingResults> ArenaTournament::LoadOwnResult() {
    const auto own =
        (co_await ListTournamentRecordsAsync(Data.Id, 1, true, Data.EndTime, {}, {})).OwnerRecords;
    // Neither none nor several will do. Raising here also means that GetPersonalRewards doesn't go
    // on to load the grants.
    if (own.size() != 1) {
        throw std::runtime_error(
            fmt::format("User records - should have only ONE RECORD but is: {}", own.size()));
    }
    // A rank of 0 or less counts as missing and becomes -1. A score of 0 is a real result and
    // stays 0; only an absent one becomes -1.
    const int position = own[0].Rank > 0 ? int(own[0].Rank) : ArenaPersonalRewards::NotSpecifiedValue;
    const int points = own[0].Score ? int(*own[0].Score) : ArenaPersonalRewards::NotSpecifiedValue;
    co_return ArenaPersonalRewards::ArenaRankingResults{position, points};
}

Task<> ArenaTournament::LoadGrants() {
    Online::TournamentRewards rewards = co_await _onlineService.Try(
        [id = Data.Id](RtsClient& client, std::stop_token) { return client.GetTournamentRewards(id); });
    // Both members are replaced together after the answer, with no await in between, so no other
    // task on this thread sees prizes without their grant ids.
    _unclaimedRewards = std::move(rewards.Prizes);
    _grantIDsAwaitingClaim = std::move(rewards.GrantIds);
}

Task<> ArenaTournament::ConfirmRewardsClaimed() {
    co_await _onlineService.Try([grantIds = _grantIDsAwaitingClaim](RtsClient& client, std::stop_token) {
        return client.ConfirmTournamentRewardsClaimed(grantIds);
    });
    // Without ids, the next GetPersonalRewards asks for the grants again, which also replaces the
    // prizes still held.
    _grantIDsAwaitingClaim.clear();
    _prefs.ArenaRewardsId.Set({});
}

Task<Online::LeaderboardRecordList>
ArenaTournament::ListTournamentRecordsAsync(QString tournamentId, int limit, bool withUserRecords,
                                            std::optional<qint64> endTimestamp, QString cursor,
                                            std::stop_token token) {
    // Captured by value, since the parameters are gone once this function has returned its task.
    const auto list = [=](RtsClient& client, std::stop_token attempt) {
        return client.ListTournamentRecords(tournamentId, withUserRecords, endTimestamp, limit, cursor,
                                            attempt);
    };
    return _onlineService.Try(list, token);
}

Task<std::optional<Online::ApplyRvBonusResponse>> ArenaTournament::ApplyRvBonus(std::stop_token token) {
    return _onlineService.Try(
        [id = Data.Id, token](RtsClient& client, std::stop_token) { return client.ApplyRvBonus(id, token); },
        token);
}

Task<LiveOps::TournamentPtr> ArenaTournaments::GetArenaTournament(LiveOps::LiveOpsEvent::Arena event,
                                                                  std::stop_token token) {
    const auto fetch = [event](RtsClient& client, std::stop_token) {
        return client.FetchTournamentData(event.StartAtUtc, event.EndAtUtc, event.CategoryId,
                                          event.CategoryId, 1);
    };
    const auto found = co_await _onlineService.Try(fetch, token);
    if (found.empty()) {
        co_return nullptr;
    }
    // Each call builds a new object, which has no grants loaded yet.
    co_return std::make_shared<ArenaTournament>(ArenaTournamentData(found.front()), _onlineService, _prefs,
                                                _clock);
}

QString ArenaTimeFormatter::FormatTime(int seconds) {
    // A countdown that has run past its end reads as 0 instead of a negative time.
    return FormatTimerText(std::max(0, seconds), true, false);
}

} // namespace Chess::Arena

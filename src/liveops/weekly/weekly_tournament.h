#pragma once

#include "liveops/schedule/live_ops_tournament.h"

namespace Chess::LiveOps {

/// An event that runs on the device against simulated rivals, as the screens that both events share see it.
/// Every change is saved at once.
class WeeklyTournament : public ILiveOpsTournament {
public:
    WeeklyTournament(LiveOpsEvent::Weekly event, Clock& clock) : _event(std::move(event)), _clock(clock) {}

    bool IsStarted() const override { return _clock.UtcNow() >= _event.StartAt; }
    bool IsEnded() const override { return TimeLeft() <= 0ms; }
    /// Both are negative after the end.
    Duration TimeLeft() const { return _event.EndAt - _clock.UtcNow(); }
    int GetRemainingSeconds() const { return static_cast<int>(TimeLeft() / 1s); }

    virtual bool HasPlayerJoined() const = 0;
    virtual void JoinTournament() = 0;
    /// There is nothing left to play for.
    virtual bool IsFinished() const = 0;

    virtual bool HasPlayerRewardsToClaim() const = 0;
    /// Only while there is one to claim.
    virtual Accounts::DefinedTransaction GetPlayerReward() const = 0;
    /// Notes the claim; the caller credits the reward.
    virtual void ClaimRewards() = 0;

protected:
    const LiveOpsEvent::Weekly _event;
    Clock& _clock;
};

using WeeklyTournamentPtr = std::shared_ptr<WeeklyTournament>;

} // namespace Chess::LiveOps

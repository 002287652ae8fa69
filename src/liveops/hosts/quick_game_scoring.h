#pragma once

#include "liveops/weekly/weekly_tournament.h"
#include "online/screens/quick/quick_game_events.h"

namespace Chess {
class UserActivity;
}

namespace Chess::LiveOps {

class LiveOpsRepository;

/// Feeds quick games, in whatever room, into the weekly events.
class QuickGameScoring : public LifetimeOwner {
public:
    QuickGameScoring(Online::QuickGameEvents& games, LiveOpsRepository& repository, UserActivity& activity);

    /// The events in which the last game scored a point, once.
    std::deque<WeeklyTournamentPtr> TakeScored() { return std::exchange(_scored, {}); }

private:
    Task<> HandleGameEntered();
    Task<> AdvanceRace(Results::Outcome outcome);
    Task<> AdvanceIslands(Results::Outcome outcome);
    /// A game that counts for nothing leaves the islands as they were, and the player out of it.
    Task<> LeaveGameUncounted();
    /// Call it before the step, which may finish the event.
    void NotePoint(const WeeklyTournamentPtr& tournament);

    Online::QuickGameEvents& _games;
    LiveOpsRepository& _repository;
    UserActivity& _activity;
    std::deque<WeeklyTournamentPtr> _scored;
};

} // namespace Chess::LiveOps

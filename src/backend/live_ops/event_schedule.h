#pragma once

#include "runtime/clock.h"
#include "runtime/json.h"

namespace Chess::Backend {

class RemoteConfig;

/// Puts the timed events into the remote configuration, so that one of each kind is always running.
///
/// A game that reads the weekly schedule for the first time misses whatever began before that day. So the
/// race and the islands start anew at every midnight, by the player's own clock. The blitz tournament runs
/// from Monday to Monday.
class EventSchedule {
public:
    /// The time for which the game shows the arena, and where it looks for the tournament.
    struct ArenaEvent {
        QString Id;
        UtcTime StartAt;
        UtcTime EndAt;
        int CategoryId = 0;
    };

    EventSchedule(RemoteConfig& config, Clock& clock);

    /// The event is asked for at every fetch. Call `RemoteConfig::Publish` when it moves on.
    void AnnounceArena(std::function<ArenaEvent()> current);

private:
    Json BlitzTournament() const;
    UtcTime StartOfWeek() const;
    void PublishNextWeek();

    RemoteConfig& _config;
    Clock& _clock;
    Timer _nextWeek;
};

} // namespace Chess::Backend

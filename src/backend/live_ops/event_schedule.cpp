/*
 * Feeds timed events into the remote configuration as computed entries: a fixed weekly list, a
 * blitz tournament derived from the current UTC week and, once announced, the arena. The blitz
 * entry depends on the clock alone, so no week is stored. A timer that rearms itself every Monday
 * publishes the configuration again when that entry changes.
 */
#include "backend/live_ops/event_schedule.h"

#include "backend/services/remote_config.h"
#include "backend/times.h"

namespace Chess::Backend {
namespace {

using std::chrono::days;
using std::chrono::weeks;

/// Raise it with any change of the weekly events, or games keep the old ones for up to a week.
constexpr int WeeklyVersion = 1;

/// The game shows these, and charges and pays what its wallet says: keep the two alike.
constexpr int BlitzGoldFee = 500;
constexpr int BlitzEnergyFee = 10;
constexpr std::array BlitzRewards = {100, 300, 2000};

Json WeeklyEvents() {
    const std::vector<std::pair<std::string, std::string>> typesAndRewards = {
        {"voruzo_rira", "reward_voruzo_rira_place_"}, {"vadove_zadire", "reward_vadove_zadire_"}};
    const std::vector<std::string> weekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    Json events = Json::array();
    for (std::size_t day = 0; day < weekdays.size(); ++day) {
        for (const auto& [type, reward] : typesAndRewards) {
            // Each event lasts one day, and the modulo closes the week: day 6 runs from "Sun
            // 00:00" to weekdays[7 % 7], "Mon 00:00".
            events.push_back({{"start_at", weekdays[day] + " 00:00"},
                              {"end_at", weekdays[(day + 1) % weekdays.size()] + " 00:00"},
                              {"type", type},
                              {"rewards", {reward + "1", reward + "2", reward + "3"}}});
        }
    }
    return {{"version", WeeklyVersion}, {"events", events}};
}

} // namespace

EventSchedule::EventSchedule(RemoteConfig& config, Clock& clock) : _config(config), _clock(clock) {
    config.AddComputed("live_ops_events_v3", WeeklyEvents);
    config.AddComputed("tournament_data", [this] { return BlitzTournament(); });
    PublishNextWeek();
}

void EventSchedule::AnnounceArena(std::function<ArenaEvent()> current) {
    // The callback is kept and run at later fetches, so whatever it captures must still be alive
    // then.
    _config.AddComputed("live_ops_events_v2", [current = std::move(current)] {
        const ArenaEvent event = current();
        return Json::array({{{"id", event.Id},
                             {"start_at", Rfc3339(event.StartAt)},
                             {"end_at", Rfc3339(event.EndAt)},
                             {"type", "arena_tournament"},
                             {"details", {{"category_id", event.CategoryId}}}}});
    });
}

// The id holds the date on which the week starts, so it is the same all week. For a week from
// Monday the 8th, the preview opens on Sunday the 7th and the end is Monday the 15th.
Json EventSchedule::BlitzTournament() const {
    const UtcTime start = StartOfWeek();
    return {{"id", "blitz-" + Rfc3339(start).section('T', 0, 0)},
            {"enabled", true},
            {"minSupportedVersion", "3.0.0"},
            {"startDateTime", Rfc3339(start)},
            {"endDateTime", Rfc3339(start + weeks(1))},
            {"previewStartDateTime", Rfc3339(start - days(1))},
            {"entryFee", BlitzGoldFee},
            {"entryEnergyFee", BlitzEnergyFee},
            {"freeEntries", 0},
            {"rewards", BlitzRewards}};
}

UtcTime EventSchedule::StartOfWeek() const {
    const auto today = floor<days>(_clock.UtcNow());
    // Subtracting weekdays wraps to 0 to 6 days: a Monday gives itself, a Sunday goes back 6 days.
    return today - (std::chrono::weekday(today) - std::chrono::Monday);
}

void EventSchedule::PublishNextWeek() {
    // On a Wednesday at 12:00 UTC the wait is 7 - 2.5 = 4.5 days. The next timer is set before
    // publishing, so a failed publish doesn't end the chain.
    _nextWeek = _clock.After(StartOfWeek() + weeks(1) - _clock.UtcNow(), [this] {
        PublishNextWeek();
        _config.Publish();
    });
}

} // namespace Chess::Backend

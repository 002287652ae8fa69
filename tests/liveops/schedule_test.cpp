/*
 * Checks how the repository turns two remote lists into the events that run now: dated
 * announcements under live_ops_events_v2 and a versioned weekly timetable under
 * live_ops_events_v3. Weekly times are read in the device's zone, and an occurrence's id carries
 * the day of the year, hour and minute of its written start. The repository remembers the
 * timetable and the occurrences between looks, so the order of looks matters and tests call Clear
 * to start afresh. Later tests cover tournaments, which are made by replaceable factories and kept
 * until they end, and the backend's own schedule.
 */
#include "account/unix_time.h"
#include "account/wallet/wallet.h"
#include "account_support/signed_in_player.h"
#include "backend/live_ops/event_schedule.h"
#include "liveops/module.h"
#include "liveops/schedule/live_ops_repository.h"
#include "support/device_zone.h"

namespace Chess::LiveOps {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

/// 3 February 2025 is a Monday.
UtcTime February(int day, int hour, int minute = 0) {
    // A QDateTime without a zone is local time, so these times are read in the device's zone, as
    // the weekly times are.
    return UtcTime(Duration(QDateTime({2025, 2, day}, {hour, minute}).toMSecsSinceEpoch()));
}

Json Race(const char* start, const char* end) {
    return {{"start_at", start},
            {"end_at", end},
            {"type", "voruzo_rira"},
            {"rewards",
             {"reward_voruzo_rira_place_1", "reward_voruzo_rira_place_2", "reward_voruzo_rira_place_3"}}};
}

// Takes the entry by value, so constants such as Arena stay as they are and calls can be nested.
Json With(Json entry, const char* member, const Json& value) {
    entry[member] = value;
    return entry;
}

// The start is 11:00:00.9 in UTC: the offset has to be applied and the fraction dropped.
const Json Arena = {{"id", "a"},
                    {"start_at", "2025-03-12T13:00:00.900+02:00"},
                    {"end_at", "2025-03-13T00:00:00Z"},
                    {"type", "arena_tournament"},
                    {"details", {{"category_id", 7}}}};

// A tournament whose end the test decides through HasEnded, without moving the clock.
struct ServerTournament : ILiveOpsTournament {
    static constexpr LiveOpsType Type = LiveOpsType::Arena;

    bool IsEnded() const override { return HasEnded; }
    bool IsStarted() const override { return true; }
    LiveOpsType GetLiveOpsType() const override { return Type; }

    bool HasEnded = false;
};

struct ScheduleTest : OnlineTest {
    ScheduleTest() {
        Use(RegisterTestAccount);
        Use(RegisterLiveOpsSchedule);
        SignIn(*this);
    }

    LiveOpsRepository& Repository() { return Get<LiveOpsRepository>(); }
    void Schedule(int version, const std::vector<Json>& events) {
        SetRemote("live_ops_events_v3", {{"version", version}, {"events", events}});
    }
    // Moves the clock, then picks the races out, since the backend's timetable holds other kinds
    // of event too.
    std::vector<LiveOpsEvent::VoruzoRira> RunningAt(UtcTime time) {
        Time.SetUtcNow(time);
        std::vector<LiveOpsEvent::VoruzoRira> races;
        for (const LiveOpsEvent& event : Repository().GetCurrentLiveOpsEvents()) {
            if (event.Type() == LiveOpsType::VoruzoRira) {
                races.push_back(event.As<LiveOpsEvent::VoruzoRira>());
            }
        }
        return races;
    }
    void UseTheBackendsEvents() {
        const Json values = Server.Call("GET", "/config").Body.at("data");
        SetRemote("live_ops_events_v3", values.at("live_ops_events_v3"));
    }
    // Reads every event as a race, so it suits schedules in which nothing else is running.
    QStringList RacesAt(UtcTime time) {
        Time.SetUtcNow(time);
        QStringList ids;
        for (const LiveOpsEvent& event : Repository().GetCurrentLiveOpsEvents()) {
            ids.append(event.As<LiveOpsEvent::VoruzoRira>().Id);
        }
        return ids;
    }
};

TEST_F(ScheduleTest, AnOccurrenceIsSeenFromItsFirstDayAndKeptUntilItEnds) {
    Schedule(1, {Race("Fri 18:05", "Mon 10:00")});
    // The 8th is a Saturday. The race began on Friday, but this is the repository's first look, so
    // the occurrence is not taken up.
    EXPECT_THAT(RacesAt(February(8, 9)), IsEmpty());

    // Forgets the look on Saturday, as the clock now goes back to Friday.
    Repository().Clear();
    EXPECT_THAT(RacesAt(February(7, 18, 4)), IsEmpty());
    // 7 February is day 38 of the year, which with 18:05 gives 38-18-5. The start minute itself
    // counts as running, while the end minute, Monday 10:00, does not.
    EXPECT_THAT(RacesAt(February(7, 18, 5)), ElementsAre("voruzo_rira-38-18-5"));
    EXPECT_THAT(RacesAt(February(10, 9, 59)), ElementsAre("voruzo_rira-38-18-5"));
    EXPECT_THAT(RacesAt(February(10, 10)), IsEmpty());
    // Saturday again, but the look on Monday the 10th came before this occurrence began, so the
    // one from Friday the 14th, day 45, is known.
    EXPECT_THAT(RacesAt(February(15, 0)), ElementsAre("voruzo_rira-45-18-5"));
}

// Santiago and Beirut change their clocks at midnight, Berlin at two in the morning.
TEST_F(ScheduleTest, TheBackendsDailyRacesMeetAndComeBackWhereTheClocksChange) {
    struct Weekend {
        const char* Zone;
        QDate Saturday;
        const char* SundayBegins;
    };
    const Weekend weekends[] = {
        {"America/Santiago", {2025, 9, 6}, "2025-09-07T04:00:00Z"}, // Sunday begins at 01:00
        {"America/Santiago", {2025, 4, 5}, "2025-04-06T04:00:00Z"}, // Saturday has 23:00 twice
        {"Asia/Beirut", {2025, 3, 29}, "2025-03-29T22:00:00Z"},     // Sunday begins at 01:00
        {"Asia/Beirut", {2025, 10, 25}, "2025-10-25T22:00:00Z"},    // Saturday has 23:00 twice
        {"Europe/Berlin", {2025, 3, 29}, "2025-03-29T23:00:00Z"},   // Sunday has no 02:00
        {"Europe/Berlin", {2025, 10, 25}, "2025-10-25T22:00:00Z"},  // Sunday has 02:00 twice
    };
    UseTheBackendsEvents();
    for (const Weekend& weekend : weekends) {
        const DeviceZone zone(weekend.Zone);
        // The id keeps the written 0-0 even where the day really begins at 01:00: 7 September in
        // Santiago is day 250 and gives voruzo_rira-250-0-0.
        const auto idOn = [](QDate day) { return Format("voruzo_rira-{0}-0-0", day.dayOfYear()); };
        const QDate sunday = weekend.Saturday.addDays(1);
        const QDate nextSaturday = weekend.Saturday.addDays(7);
        // Drops what the previous zone left behind; the dates in the table also go backwards.
        Repository().Clear();

        const auto saturday = RunningAt(zone.At(weekend.Saturday, {12, 0}));
        ASSERT_EQ(saturday.size(), 1u) << weekend.Zone;
        EXPECT_EQ(saturday[0].Id, idOn(weekend.Saturday)) << weekend.Zone;
        // Saturday's race must end at the very instant at which Sunday's starts, checked below
        // against the same text, so that the races neither overlap nor leave a gap.
        EXPECT_EQ(UtcText(saturday[0].EndAt), QString(weekend.SundayBegins)) << weekend.Zone;

        const auto sundayRaces = RunningAt(zone.At(sunday, {12, 0}));
        ASSERT_EQ(sundayRaces.size(), 1u) << weekend.Zone;
        EXPECT_EQ(sundayRaces[0].Id, idOn(sunday)) << weekend.Zone;
        EXPECT_EQ(UtcText(sundayRaces[0].StartAt), QString(weekend.SundayBegins)) << weekend.Zone;

        // Six days pass without a look or a Clear, so the remembered occurrences must be carried
        // on across the change of clocks to the right day.
        const auto next = RunningAt(zone.At(nextSaturday, {12, 0}));
        ASSERT_EQ(next.size(), 1u) << weekend.Zone;
        EXPECT_EQ(next[0].Id, idOn(nextSaturday)) << weekend.Zone;
        EXPECT_EQ(next[0].EndAt, zone.At(nextSaturday.addDays(1), {0, 0})) << weekend.Zone;
    }
}

TEST_F(ScheduleTest, ARaceAtATimeThatTheClocksSkipOrShowTwiceKeepsItsLength) {
    const DeviceZone zone("Europe/Berlin");
    const QDate spring(2025, 3, 30);
    const QDate autumn(2025, 10, 26);
    // Midnight in UTC. Local 02:30 comes twice that night, at 00:30 and at 01:30 UTC, so the looks
    // are given in UTC to tell the two apart.
    const UtcTime autumnUtc = std::chrono::sys_days(std::chrono::year(2025) / 10 / 26);
    // Built from the written time: a race at 02:30 on 30 March, day 89, is voruzo_rira-89-2-30
    // although it starts at 03:00.
    const auto idOn = [](QDate day, int hour, int minute) {
        return Format("voruzo_rira-{0}-{1}-{2}", day.dayOfYear(), hour, minute);
    };
    struct Look {
        UtcTime At;
        bool IsRunning;
    };
    const struct {
        const char* Start;
        const char* End;
        QString Id;
        std::vector<Look> Looks;
    } cases[] = {
        // Starts in the gap: from its end, 03:00, until 04:00.
        {"Sun 02:30",
         "Sun 04:00",
         idOn(spring, 2, 30),
         {{zone.At(spring, {1, 59}), false},
          {zone.At(spring, {3, 0}), true},
          {zone.At(spring, {4, 0}), false}}},
        // Lies wholly in the gap: it doesn't run that day, rather than for a week.
        {"Sun 02:15",
         "Sun 02:45",
         idOn(spring, 2, 15),
         {{zone.At(spring, {3, 0}), false}, {zone.At(spring.addDays(3), {12, 0}), false}}},
        // Shown twice: the earlier quarter of an hour, and not the later.
        {"Sun 02:30",
         "Sun 02:45",
         idOn(autumn, 2, 30),
         {{autumnUtc + 30min, true}, {autumnUtc + 1h + 30min, false}}},
    };
    for (const auto& race : cases) {
        Schedule(1, {Race(race.Start, race.End)});
        // Each case publishes version 1 again, which would not replace a cached version 1, so the
        // cache has to go first.
        Repository().Clear();
        for (const Look& look : race.Looks) {
            EXPECT_THAT(RacesAt(look.At), look.IsRunning ? QStringList{race.Id} : QStringList())
                << race.Start << " to " << race.End << " at " << UtcText(look.At).toStdString();
        }
    }
}

TEST_F(ScheduleTest, AnArenaAnnouncedAtALocalTimeThatTheClocksSkipStartsAtTheGapsEnd) {
    const DeviceZone zone("Europe/Berlin");
    const QDate spring(2025, 3, 30);
    // Without an offset, unlike the times in Arena, these are local times on the device.
    SetRemote("live_ops_events_v2", Json::array({With(With(Arena, "start_at", "2025-03-30T02:30:00"),
                                                      "end_at", "2025-03-31T00:00:00")}));
    Time.SetUtcNow(zone.At(spring, {12, 0}));
    const std::vector<LiveOpsEvent> events = Repository().GetCurrentLiveOpsEvents();
    ASSERT_EQ(events.size(), 1u);
    // 02:30 does not exist that night, so the start moves to 03:00 local time, which is 01:00 in
    // UTC.
    EXPECT_EQ(events[0].As<LiveOpsEvent::Arena>().StartAtUtc, Accounts::UnixSeconds(zone.At(spring, {3, 0})));
    EXPECT_EQ(events[0].As<LiveOpsEvent::Arena>().EndAtUtc,
              Accounts::UnixSeconds(zone.At(spring.addDays(1), {0, 0})));
}

TEST_F(ScheduleTest, OnlyAHigherVersionReplacesTheCache) {
    // Equal start and end make a race of a whole week: begun on Wednesday the 5th, it still runs
    // on Tuesday the 11th at 23:00.
    Schedule(3, {Race("Wed 10:00", "Wed 10:00")});
    EXPECT_THAT(RacesAt(February(5, 11)), ElementsAre("voruzo_rira-36-10-0"));
    // The same version with other times is ignored, so the old race, day 36, stays until version 4
    // brings the one that began on the 11th, day 42.
    Schedule(3, {Race("Tue 1:00", "Wed 1:00")});
    EXPECT_THAT(RacesAt(February(11, 23)), ElementsAre("voruzo_rira-36-10-0"));
    Schedule(4, {Race("Tue 1:00", "Wed 1:00")});
    EXPECT_THAT(RacesAt(February(11, 23)), ElementsAre("voruzo_rira-42-1-0"));
}

TEST_F(ScheduleTest, MalformedEventsAreLeftOut) {
    const Json sound = Race("Mon 01:00", "Tue 01:00");
    // A cache that cannot be parsed is logged and passed over, and the remote events are used.
    Get<LiveOpsPrefs>().LiveOpsV3Cache.Set("{broken");
    // By its dates this arena would be running; it is left out because its details hold no
    // category_id.
    SetRemote("live_ops_events_v2",
              Json::array({With(With(Arena, "start_at", "2025-01-01T00:00:00"), "details", {})}));
    // In turn: a day in lower case, a start without a time, the hour 24:00, three unusable reward
    // lists, an unknown type and an entry that is no object. A wrong race let through would add a
    // second id to the one expected, since the sound entry comes last and must survive them all.
    Schedule(1, {Race("mon 02:00", "Tue 01:00"), Race("Mon", "Tue 01:00"), Race("Mon 02:00", "Tue 24:00"),
                 With(sound, "rewards", {}), With(sound, "rewards", {"a", "b", "c"}),
                 With(sound, "rewards", {"reward_voruzo_rira_place_1"}), With(sound, "type", "regatta"), 5,
                 sound});
    EXPECT_THAT(RacesAt(February(3, 12)), ElementsAre("voruzo_rira-34-1-0"));
    EXPECT_TRUE(Logged("Error deserializing json: The text is not valid JSON"));
}

TEST_F(ScheduleTest, OnlyTheLastAnnouncedEventCountsAndItComesFirst) {
    Schedule(1, {Race("Wed 00:00", "Fri 00:00"), Race("Thu 00:00", "Fri 00:00")});
    SetRemote("live_ops_events_v2", {With(Arena, "id", "old"), Arena});
    // The start shows the fraction of a second cut off: 1741777200 is 11:00:00 UTC.
    EXPECT_EQ(Repository().GetCurrentLiveOpsEvents().at(0).ToString(),
              "Arena { Id = a, StartAtUtc = 1741777200, EndAtUtc = 1741824000, CategoryId = 7 }");

    // The last entry is of an unknown type. The sound arena before it does not step in, so the
    // first event is a weekly race.
    SetRemote("live_ops_events_v2", {Arena, With(Arena, "type", "other")});
    EXPECT_EQ(Repository().GetCurrentLiveOpsEvents().at(0).Type(), LiveOpsType::VoruzoRira);
}

TEST_F(ScheduleTest, ATournamentIsKeptWhileItRunsAndOutlastsAFailedRefresh) {
    SetRemote("live_ops_events_v2", Json::array({Arena}));
    // A reference into the factory table, so each assignment below changes what the repository
    // calls next.
    auto& factory = Get<TournamentFactories>().ByType[LiveOpsType::Arena];
    const auto current = [&](bool forceRefresh) {
        return Await(Repository().GetCurrentLiveOpsTournamentAsync<ServerTournament>(forceRefresh));
    };
    // Makes a new object on each call, so comparing pointers tells whether the factory ran.
    // Holding on to first keeps its address from being used again.
    factory = [](auto, auto) { return CompletedTask<TournamentPtr>(std::make_shared<ServerTournament>()); };
    const auto first = current(false);
    EXPECT_EQ(current(false), first);
    const auto second = current(true);
    EXPECT_NE(second, first);

    // Not a coroutine, so it throws from the call itself, before there is a task to await.
    factory = [](auto, auto) -> Task<TournamentPtr> { throw std::runtime_error("unreachable"); };
    EXPECT_EQ(current(true), second);
    EXPECT_TRUE(Logged("ArenaTournament - exception = unreachable"));
    // A failed refresh falls back on the kept tournament while that one runs; once it has ended,
    // the answer is null.
    second->HasEnded = true;
    EXPECT_EQ(current(true), nullptr);
}

TEST_F(ScheduleTest, TheBackendHasEveryEventRunningAtAnyHour) {
    Server.Run([](Services& services) {
        services.Get<Backend::EventSchedule>().AnnounceArena(
            [] { return Backend::EventSchedule::ArenaEvent{"a", February(1, 0), February(20, 0), 1}; });
    });
    const Json values = Server.Call("GET", "/config").Body.at("data");
    for (const char* key : {"live_ops_events_v2", "live_ops_events_v3"}) {
        SetRemote(key, values.at(key));
    }
    for (const bool isFreshInstall : {false, true}) {
        // Three steps come to 23 h 57 min, so the looks move three minutes earlier each day: the
        // first is at midnight, the fourth at 23:57. Over nine days they fall on both sides of
        // midnight. A fresh install clears before each look and so can't lean on occurrences seen
        // earlier.
        for (UtcTime time = February(3, 0); time < February(12, 0); time += 7h + 59min) {
            if (isFreshInstall) {
                Repository().Clear();
            }
            Time.SetUtcNow(time);
            std::vector<LiveOpsType> types;
            for (const LiveOpsEvent& event : Repository().GetCurrentLiveOpsEvents()) {
                types.push_back(*event.Type());
            }
            ASSERT_THAT(types,
                        ElementsAre(LiveOpsType::Arena, LiveOpsType::VoruzoRira, LiveOpsType::VadoveZadire));
        }
    }

    auto& wallet = Get<Accounts::Wallet>();
    const Json blitz = ParseJson(values.at("tournament_data"));
    // The configuration was read before the loop moved the clock to February, so this is the
    // Monday of the week of 12 March.
    EXPECT_EQ(blitz["startDateTime"], "2025-03-10T00:00:00Z");
    // The outer brackets keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((Accounts::Amount{blitz["entryFee"], blitz["entryEnergyFee"]}),
              wallet.AmountOf(Accounts::Fee::FakeTournamentJoin));
    EXPECT_EQ(blitz["rewards"], Json({wallet.AmountOf(Accounts::Reward::FakeTournamentQuarterfinal).Gold,
                                      wallet.AmountOf(Accounts::Reward::FakeTournamentSemifinal).Gold,
                                      wallet.AmountOf(Accounts::Reward::FakeTournamentFinal).Gold}));
}

} // namespace
} // namespace Chess::LiveOps

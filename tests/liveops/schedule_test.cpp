#include "account/wallet/wallet.h"
#include "account_support/signed_in_player.h"
#include "backend/live_ops/event_schedule.h"
#include "liveops/module.h"
#include "liveops/schedule/live_ops_repository.h"

namespace Chess::LiveOps {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

/// 3 February 2025 is a Monday.
UtcTime February(int day, int hour, int minute = 0) {
    return UtcTime(Duration(QDateTime({2025, 2, day}, {hour, minute}).toMSecsSinceEpoch()));
}

Json Race(const char* start, const char* end) {
    return {{"start_at", start},
            {"end_at", end},
            {"type", "voruzo_rira"},
            {"rewards",
             {"reward_voruzo_rira_place_1", "reward_voruzo_rira_place_2", "reward_voruzo_rira_place_3"}}};
}

Json With(Json entry, const char* member, const Json& value) {
    entry[member] = value;
    return entry;
}

const Json Arena = {{"id", "a"},
                    {"start_at", "2025-03-12T13:00:00.900+02:00"},
                    {"end_at", "2025-03-13T00:00:00Z"},
                    {"type", "arena_tournament"},
                    {"details", {{"category_id", 7}}}};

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
    EXPECT_THAT(RacesAt(February(8, 9)), IsEmpty());

    Repository().Clear();
    EXPECT_THAT(RacesAt(February(7, 18, 4)), IsEmpty());
    EXPECT_THAT(RacesAt(February(7, 18, 5)), ElementsAre("voruzo_rira-38-18-5"));
    EXPECT_THAT(RacesAt(February(10, 9, 59)), ElementsAre("voruzo_rira-38-18-5"));
    EXPECT_THAT(RacesAt(February(10, 10)), IsEmpty());
    EXPECT_THAT(RacesAt(February(15, 0)), ElementsAre("voruzo_rira-45-18-5"));
}

TEST_F(ScheduleTest, OnlyAHigherVersionReplacesTheCache) {
    Schedule(3, {Race("Wed 10:00", "Wed 10:00")});
    EXPECT_THAT(RacesAt(February(5, 11)), ElementsAre("voruzo_rira-36-10-0"));
    Schedule(3, {Race("Tue 1:00", "Wed 1:00")});
    EXPECT_THAT(RacesAt(February(11, 23)), ElementsAre("voruzo_rira-36-10-0"));
    Schedule(4, {Race("Tue 1:00", "Wed 1:00")});
    EXPECT_THAT(RacesAt(February(11, 23)), ElementsAre("voruzo_rira-42-1-0"));
}

TEST_F(ScheduleTest, MalformedEventsAreLeftOut) {
    const Json sound = Race("Mon 01:00", "Tue 01:00");
    Get<LiveOpsPrefs>().LiveOpsV3Cache.Set("{broken");
    SetRemote("live_ops_events_v2",
              Json::array({With(With(Arena, "start_at", "2025-01-01T00:00:00"), "details", {})}));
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
    EXPECT_EQ(Repository().GetCurrentLiveOpsEvents().at(0).ToString(),
              "Arena { Id = a, StartAtUtc = 1741777200, EndAtUtc = 1741824000, CategoryId = 7 }");

    SetRemote("live_ops_events_v2", {Arena, With(Arena, "type", "other")});
    EXPECT_EQ(Repository().GetCurrentLiveOpsEvents().at(0).Type(), LiveOpsType::VoruzoRira);
}

TEST_F(ScheduleTest, ATournamentIsKeptWhileItRunsAndOutlastsAFailedRefresh) {
    SetRemote("live_ops_events_v2", Json::array({Arena}));
    auto& factory = Get<TournamentFactories>().ByType[LiveOpsType::Arena];
    const auto current = [&](bool forceRefresh) {
        return Await(Repository().GetCurrentLiveOpsTournamentAsync<ServerTournament>(forceRefresh));
    };
    factory = [](auto, auto) { return CompletedTask<TournamentPtr>(std::make_shared<ServerTournament>()); };
    const auto first = current(false);
    EXPECT_EQ(current(false), first);
    const auto second = current(true);
    EXPECT_NE(second, first);

    factory = [](auto, auto) -> Task<TournamentPtr> { throw std::runtime_error("unreachable"); };
    EXPECT_EQ(current(true), second);
    EXPECT_TRUE(Logged("ArenaTournament - exception = unreachable"));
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
    EXPECT_EQ(blitz["startDateTime"], "2025-03-10T00:00:00Z");
    EXPECT_EQ((Accounts::Amount{blitz["entryFee"], blitz["entryEnergyFee"]}),
              wallet.AmountOf(Accounts::Fee::FakeTournamentJoin));
    EXPECT_EQ(blitz["rewards"], Json({wallet.AmountOf(Accounts::Reward::FakeTournamentQuarterfinal).Gold,
                                      wallet.AmountOf(Accounts::Reward::FakeTournamentSemifinal).Gold,
                                      wallet.AmountOf(Accounts::Reward::FakeTournamentFinal).Gold}));
}

} // namespace
} // namespace Chess::LiveOps

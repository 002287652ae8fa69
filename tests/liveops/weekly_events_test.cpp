/*
 * Checks the rules of the two weekly events, the voruzo_rira race and the vadove_zadire trip,
 * together with the boards drawn from them and their stored form. A tournament takes up what the
 * preferences hold under its id, so two objects for one event share their state, and remote
 * configuration or stored data must be set before the object is made. Advance moves an event on:
 * in the race, true is a win by the player and false just lets the rivals use the time that has
 * passed.
 */
#include "account_support/player_data.h"
#include "fixture/game_test.h"
#include "liveops/vadove_zadire/island_board_state.h"
#include "liveops/vadove_zadire/vadove_zadire_tournament.h"
#include "liveops/voruzo_rira/race_board_state.h"
#include "liveops/voruzo_rira/voruzo_rira_tournament.h"

namespace Chess::LiveOps {
namespace {

using namespace Testing;
using testing::ElementsAre;
namespace Reward = Accounts::Reward;

struct WeeklyEventsTest : GameTest {
    WeeklyEventsTest() {
        Use(RegisterTestPlayerData);
        Use<VoruzoRiraPrefs, VadoveZadirePrefs>();
    }

    // Each call makes a new object. The id decides whether stored progress is taken up or given
    // up.
    auto Race(const QString& id = "race") {
        return Make<VoruzoRiraTournament>(LiveOpsEvent::Weekly{
            id,
            StartTime,
            StartTime + 24h,
            {Reward::VoruzoRiraPlace1, Reward::VoruzoRiraPlace2, Reward::VoruzoRiraPlace3}});
    }
    auto Islands(const QString& id = "islands") {
        return Make<VadoveZadireTournament>(
            LiveOpsEvent::Weekly{id,
                                 StartTime,
                                 StartTime + 24h,
                                 {Reward::VadoveZadire1, Reward::VadoveZadire2, Reward::VadoveZadire3}});
    }
    auto& RaceState() { return Get<VoruzoRiraPrefs>().VoruzoRiraState; }
    QString Stored(const char* key) { return Get<PreferenceStore>().GetString(key); }

    /// A joined race in which the player has the last track.
    auto RaceAt(const std::vector<Standing>& standings) {
        VoruzoRiraTournamentData data;
        data.Id = "race";
        // Set to now, so no rival has time to move with and the standings stay as given.
        data.LastUpdateTimestamp = Time.UtcNow();
        for (const Standing& standing : standings) {
            data.Players.push_back({{}, standing, standing});
        }
        data.Players.back().IsPlayer = true;
        // Stored before the race is made, as the race reads its state when it is created.
        RaceState().Set(data);
        return Race();
    }
};

TEST_F(WeeklyEventsTest, RivalsMoveByWholeSlotsOfTimeWhichThePlayersWinsLeaveRunning) {
    const auto race = Race();
    race->Advance(true);
    EXPECT_FALSE(race->HasPlayerJoined());
    race->JoinTournament();

    // One second short of a slot of three minutes. The win must leave the timestamp alone, or the
    // rivals would lose these 179 seconds.
    Advance(179s);
    race->Advance(true);
    race->Advance(false);
    EXPECT_EQ(RaceState().Value().LastUpdateTimestamp, StartTime);

    // Now 419 s have passed: two whole slots of 180 s, so a rival can make at most two steps. The
    // timestamp then goes to the present, and the remaining 59 s are dropped.
    Advance(4min);
    race->Advance(false);
    EXPECT_EQ(RaceState().Value().LastUpdateTimestamp, Time.UtcNow());
    for (const PlayerProgress& racer : race->GetPlayers()) {
        EXPECT_LE(racer.Current.Progress, 2);
    }

    const auto before = race->GetPlayers();
    // With the clock turned back nobody moves, but the timestamp follows it; otherwise the rivals
    // would stand still until the old time came round again.
    Time.SetUtcNow(StartTime);
    race->Advance(false);
    EXPECT_TRUE(std::ranges::equal(before, race->GetPlayers(), {}, &PlayerProgress::Current,
                                   &PlayerProgress::Current));
    EXPECT_EQ(RaceState().Value().LastUpdateTimestamp, StartTime);
}

TEST_F(WeeklyEventsTest, ARivalStepsInAboutOneSlotOfFive) {
    SetRemote("voruzo_rira_config", {{"game_count", 100}, {"player_count", 101}});
    const auto race = Race();
    race->JoinTournament();
    // 100 rivals over 50 slots make 5000 chances, and one in five gives 1000 steps. With 100 games
    // to win, nobody can reach the finish in 50 slots and cut the count short.
    Advance(50 * 3min);
    race->Advance(false);
    int steps = 0;
    for (const PlayerProgress& racer : race->GetPlayers()) {
        steps += racer.Current.Progress;
    }
    EXPECT_NEAR(steps, 1000, 100);
}

TEST_F(WeeklyEventsTest, ThreeRivalsFillThePodiumAndEndTheRace) {
    const auto race = Race();
    race->JoinTournament();
    // 400 slots, far more than the five steps that a rival needs.
    Advance(20h);
    race->Advance(false);
    // The race is over, so this win no longer counts and the player stays at 0.
    race->Advance(true);

    // A multiset, so a place given twice would show up.
    std::multiset<int> places;
    for (const PlayerProgress& racer : race->GetPlayers()) {
        EXPECT_EQ(racer.Current.IsPodium, racer.Current.Progress == 5);
        EXPECT_TRUE(!racer.IsPlayer || racer.Current.Progress == 0);
        if (racer.Current.IsPodium) {
            places.insert(racer.Current.Place);
        }
    }
    EXPECT_THAT(places, ElementsAre(1, 2, 3));
    EXPECT_TRUE(race->IsFinished());
    EXPECT_FALSE(race->HasPlayerRewardsToClaim());
}

TEST_F(WeeklyEventsTest, ThePlayerTakesTheNextPodiumPlaceAndTheChestsFollowTheRanking) {
    // Each standing is progress, podium and place. The player, on the last track with 4, wins and
    // reaches 5 behind the one already there, so takes place 2.
    const auto race =
        RaceAt({{3, false, 3}, {5, true, 1}, {4, false, 2}, {3, false, 3}, {0, false, 4}, {4, false, 2}});
    race->Advance(true);

    std::vector<int> places;
    for (const PlayerProgress& racer : race->GetPlayers()) {
        places.push_back(racer.Current.Place);
    }
    // Equal progress shares a place, and the next place follows without a gap: the two racers with
    // 3 are both fourth, the one with 0 is fifth.
    EXPECT_THAT(places, ElementsAre(4, 1, 3, 4, 5, 2));
    EXPECT_EQ(race->GetPlayerReward(), Reward::VoruzoRiraPlace2);

    std::vector<std::tuple<int, int, int>> chests;
    for (const auto& chest : RaceBoardState::Of(*race, Get<Accounts::Wallet>()).PrizeChestStates) {
        chests.emplace_back(chest.PreviousTrackIndex, chest.CurrentTrackIndex, chest.Gold);
    }
    // Before the win tracks 2 and 5 shared second place and the lower track held the 2000 chest.
    // The win swaps the two chests, while the leader's stays on track 1.
    EXPECT_THAT(chests, ElementsAre(std::tuple(1, 1, 3000), std::tuple(2, 5, 2000), std::tuple(5, 2, 1000)));

    EXPECT_TRUE(race->HasPlayerRewardsToClaim());
    race->ClaimRewards();
    race->Advance(true);
    EXPECT_FALSE(race->HasPlayerRewardsToClaim());
}

TEST_F(WeeklyEventsTest, AnUnclaimedPrizeLapsesWithTheNextOccurrence) {
    const auto old = RaceAt({{}, {}, {4}});
    old->Advance(true);
    // Creating a race with another id discards the stored one. The old object loses its prize with
    // it, and coming back to the first id does not restore anything.
    EXPECT_FALSE(Race("next")->HasPlayerJoined());
    EXPECT_FALSE(old->HasPlayerRewardsToClaim());
    EXPECT_FALSE(Race()->HasPlayerJoined());
}

TEST_F(WeeklyEventsTest, CountsThatMakeNoRaceAreRefused) {
    // No games to win, too few players for three podium places, and text that cannot be parsed:
    // each makes the construction throw.
    for (const char* config : {R"({"game_count":0})", R"({"player_count":2})", "{"}) {
        SetRemote("voruzo_rira_config", config);
        EXPECT_ANY_THROW(Race()) << config;
    }
}

TEST_F(WeeklyEventsTest, TheStoredFormsKeepTheirSpelling) {
    Get<AccountStorage>().AccountAvatarId.Set(80);
    // An entry with gaps: a game count of 0 and no player count, which come back as 5 and 8 below.
    // The empty objects bring the state up to three racers.
    Get<PreferenceStore>().Set(
        "key_voruzo_rira_state",
        QString(R"({"voruzo_rira_id":"race","game_count":0,"last_update_timestamp":1741780800000,)"
                R"("state":[{"avatar_id":4,"is_player":true,"progress":2,"place":1},{},{}]})"));
    Race()->SaveProgress();
    const QString race = Stored("key_voruzo_rira_state");
    // The player's AvatarId is taken from the account, 80, while avatar_id keeps the stored 4. The
    // missing previous standing is filled with the current one.
    EXPECT_TRUE(race.startsWith(R"({"voruzo_rira_id":"race","last_update_timestamp":1741780800000,"state":[)"
                                R"({"avatar_id":4,"is_player":true,"progress":2,"is_podium":false,"place":1,)"
                                R"("previous":{"progress":2,"is_podium":false,"place":1},"AvatarId":80},)"));
    EXPECT_TRUE(
        race.endsWith(R"(],"rewards":[],"has_rewards_to_claim":false,"game_count":5,"player_count":8})"));

    // Stored progress is found under exactly these names, odd spellings included, so changing one
    // would lose the trips already saved.
    const QString islands =
        R"({"voruzo_rira_id":"islands","state":[{"avatar_id":7,"is_player":false,)"
        R"("is_eliminated":true,"previous_place":1,"AvatarId":7}],"remaining_eliminiations":9,)"
        R"("elimination_mode":2,"rewards":[],"has_rewards_to_claim":true,"current_place":2,)"
        R"("is_lost":true,"declined_retry":true,"is_in_game":true})";
    Get<PreferenceStore>().Set("key_vadove_zadire_state", islands);
    Restart();
    // The flag is already true, so the stored text has to stay the same to the letter.
    Islands()->SetInGameStatus(true);
    EXPECT_EQ(Stored("key_vadove_zadire_state"), islands);
}

TEST_F(WeeklyEventsTest, ADamagedStoredEventIsNotResumed) {
    const QString player = R"({"is_player":true,"progress":1,"place":2})";
    // The first case of each kind is sound and resumes, and the others differ from it in a detail.
    // Two racers are too few, a podium has no place 4, the trip ends at place 5 so 6 is out of
    // range, and an elimination mode of 3 or a negative previous place is refused.
    const std::vector<std::tuple<const char*, QString, bool>> cases = {
        {"key_voruzo_rira_state", R"({"voruzo_rira_id":"race","state":[)" + player + ",{},{}]}", true},
        {"key_voruzo_rira_state", R"({"voruzo_rira_id":"race","state":[)" + player + ",{}]}", false},
        {"key_voruzo_rira_state",
         R"({"voruzo_rira_id":"race","state":[{"is_player":true,"is_podium":true,"progress":5,"place":4},{},{}]})",
         false},
        {"key_vadove_zadire_state", R"({"voruzo_rira_id":"islands","current_place":2,"state":[{}]})", true},
        {"key_vadove_zadire_state", R"({"voruzo_rira_id":"islands","current_place":6,"state":[{}]})", false},
        {"key_vadove_zadire_state", R"({"voruzo_rira_id":"islands","elimination_mode":3,"state":[{}]})",
         false},
        {"key_vadove_zadire_state", R"({"voruzo_rira_id":"islands","state":[{"previous_place":-1}]})",
         false}};
    for (const auto& [key, text, resumes] : cases) {
        Get<PreferenceStore>().Set(key, text);
        // Has the text just stored read afresh, and not the state remembered from the previous
        // case.
        Restart();
        const bool joined =
            QString(key).contains("voruzo") ? Race()->HasPlayerJoined() : Islands()->HasPlayerJoined();
        EXPECT_EQ(joined, resumes) << text.toStdString();
    }
}

TEST_F(WeeklyEventsTest, FiveStepsLeaveFiveFourOrTwoWhoShareThePool) {
    std::set<int> arrivals;
    for (int run = 0; run < 20; ++run) {
        // A new id for each run, so no trip takes up the one before.
        const auto trip = Islands(QString::number(run));
        trip->JoinTournament();
        // The reward is checked before each step, so it is there from the sixth check on, after
        // five steps. The sixth Advance goes past the last island and must leave the place at 5.
        for (int step = 0; step < 6; ++step) {
            EXPECT_EQ(trip->HasPlayerRewardsToClaim(), step == 5);
            trip->Advance(false);
        }
        const auto board = IslandBoardState::Of(*trip, Get<Random>());
        // The reward is one player's share, so the pool must divide evenly by 2, 4 and 5.
        const Accounts::Amount share = trip->GetPlayerReward().DefaultAmount;
        const auto playersLeft = std::ranges::count(board.PawnStates, false, &IslandPawnState::IsEliminated);
        EXPECT_EQ(trip->GetCurrentPlace(), 5);
        EXPECT_EQ(share.Gold * playersLeft, board.Gold);
        EXPECT_EQ(share.Energy * playersLeft, board.Energy);
        arrivals.insert(static_cast<int>(playersLeft));
    }
    // The twenty runs together must bring up each of the three outcomes and no other.
    EXPECT_THAT(arrivals, ElementsAre(2, 4, 5));
}

TEST_F(WeeklyEventsTest, TheIslandBoardShowsOnlyTheLastStepAndOnlyOnce) {
    const auto trip = Islands();
    trip->JoinTournament();
    trip->Advance(false);
    trip->Advance(false);

    const auto board = IslandBoardState::Of(*trip, Get<Random>());
    EXPECT_TRUE(board.PawnStates.front().IsPlayer);
    // False sorts before true, so those still in the game come first and the eliminated follow.
    EXPECT_TRUE(std::ranges::is_sorted(board.PawnStates, {}, &IslandPawnState::IsEliminated));
    for (const IslandPawnState& pawn : board.PawnStates) {
        EXPECT_EQ(pawn.Path.front().Place, 1);
        // After two steps the board shows just the second: survivors go from 1 to 2, while the
        // eliminated stay at 1.
        EXPECT_EQ(pawn.Path.back().Place, pawn.IsEliminated ? 1 : 2);
    }

    // Here true brings no further step. It leaves the board at rest: those eliminated are gone,
    // and each path is a single point.
    trip->Advance(true);
    const auto again = IslandBoardState::Of(*trip, Get<Random>());
    EXPECT_EQ(std::ssize(again.PawnStates),
              std::ranges::count(board.PawnStates, false, &IslandPawnState::IsEliminated));
    EXPECT_EQ(again.PawnStates.front().Path.size(), 1u);
}

TEST_F(WeeklyEventsTest, ARetryForgivesAnUnfinishedGameAndTheLastIslandIsNeverLost) {
    Islands()->JoinTournament();
    // A second object for the same trip, which finds the join made by the first in the stored
    // state.
    Islands()->SetInGameStatus(true);
    // The game was never reported as finished, so when the trip is made again it counts as lost.
    Restart();
    const auto trip = Islands();
    EXPECT_TRUE(trip->IsLost());
    trip->Retry();
    EXPECT_FALSE(trip->IsLost());

    for (int step = 0; step < 5; ++step) {
        trip->Advance(false);
    }
    // On the last island neither an unfinished game nor an outright loss takes the trip away.
    trip->SetInGameStatus(true);
    trip->SetTournamentLoseStatus(true);
    EXPECT_FALSE(trip->IsLost());
}

} // namespace
} // namespace Chess::LiveOps

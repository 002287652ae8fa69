/*
 * Checks the counters kept per room, the rating history and the visited rooms. Tests write either
 * through the increment and update methods or straight into Stored, which sets up data from
 * earlier runs. Restart then shows what storage has kept.
 */
#include "account/storage/prefs.h"
#include "account/storage/stats.h"
#include "account/unix_time.h"
#include "account_support/player_data.h"
#include "fixture/game_test.h"

namespace Chess::Accounts {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct StatsTest : GameTest {
    StatsTest() { Use(RegisterTestPlayerData); }

    Stats& Mine() { return Get<Stats>(); }
    // The order is games, wins, draws, losses, streak, and the expected lists rely on it.
    std::array<int, 5> Row(const QString& room) {
        return {Mine().GamesPlayedPerRoom(room), Mine().WinsPerRoom(room), Mine().DrawsPerRoom(room),
                Mine().LossesPerRoom(room), Mine().LongestWinningStreakPerRoom(room)};
    }
};

TEST_F(StatsTest, ResultsAreCountedByRoom) {
    Mine().IncrementLossForRoom("pawn");
    Mine().IncrementWinForRoom("pawn");
    Mine().IncrementWinForRoom("pawn");
    EXPECT_THAT(Row("pawn"), ElementsAre(3, 2, 0, 1, 2));
    Mine().IncrementDrawForRoom("pawn");
    // The draw ends the run of two wins, so the streak drops to 0.
    EXPECT_THAT(Row("pawn"), ElementsAre(4, 2, 1, 1, 0));

    for (const int moves : {12, 9, 15}) {
        Mine().IncrementMinMovesToMateForRoom("pawn", moves);
    }
    EXPECT_EQ(Mine().MinMovesToMatePerRoom("pawn"), 9);
}

TEST_F(StatsTest, WinsFromBeforeGamesWereCountedJoinTheGames) {
    Mine().Stored.WinsPerRoom.Set({{"rook", 5}});
    Mine().Stored.GamesPlayedPerRoom.Set({{"rook", 2}, {"king", 4}});
    Mine().IncrementWinForRoom("rook");
    // The 5 stored wins are added to the 2 stored games, and the new win makes 8. With 4 for
    // "king" the sum is 12.
    EXPECT_THAT(Row("rook"), ElementsAre(8, 6, 0, 0, 1));
    EXPECT_EQ(Mine().GamesPlayedOnlineSum(), 12);
}

TEST_F(StatsTest, OfEqualRoomsTheLaterHasTheMostWinsEvenAfterARestart) {
    EXPECT_EQ(Mine().RoomWithMostWinsId(), "");
    // Both "z" and "b" have 5 wins. "b" is chosen for its later place in the list, so storage must
    // keep that order.
    Mine().Stored.WinsPerRoom.Set({{"z", 5}, {"b", 5}, {"c", 3}});
    Restart();
    EXPECT_EQ(Mine().RoomWithMostWinsId(), "b");
    EXPECT_EQ(Mine().RoomWithMostWinsWinCount(), 5);
}

TEST_F(StatsTest, TheEloHistoryGetsAtMostOnePositiveEntryASecond) {
    const qint64 start = UnixSeconds(StartTime);
    Mine().UpdateFromSummary({.Elo = 0, .Xp = 40, .OnboardingProgress = {{2, 3}}});
    EXPECT_FALSE(Mine().HasOnboardingCompleted());
    Mine().UpdateFromSummary({.OnboardingElo = 900, .Elo = 950});
    Mine().UpdateFromSummary({.Elo = 960});
    Advance(1s);
    Mine().EnsureEloIsUpToDate(950);
    Advance(1s);
    Mine().EnsureEloIsUpToDate(1500);

    // An Elo of 0 adds nothing, 960 falls in the same second as 950, and the 950 one second later
    // repeats the last entry.
    EXPECT_EQ(Mine().Stored.EloHistory.Value(), (OrderedMap<qint64, int>{{start, 950}, {start + 2, 1500}}));
    EXPECT_EQ(Mine().Stored.XpRating.Value(), 40);
    Mine().IncrementOnboardingGamesIfNeeded();
    EXPECT_TRUE(Mine().HasOnboardingCompleted());
}

TEST_F(StatsTest, VisitedRoomsOutlastTheRunButDoNotTravel) {
    Get<Prefs>().MarkRoomAsVisited("pawn");
    Restart();
    EXPECT_TRUE(Get<Prefs>().HasVisitedRoom("pawn"));
    EXPECT_FALSE(Get<Prefs>().HasVisitedRoom("rook"));
    // The export leaves visited rooms out, and importing it clears those already held.
    ASSERT_TRUE(Get<Storage>().Import(Get<Storage>().Export()));
    EXPECT_FALSE(Get<Prefs>().HasVisitedRoom("pawn"));
}

} // namespace
} // namespace Chess::Accounts

/*
 * Plays through an arena edition on a test backend whose clock is moved by hand. The fixture
 * starts at the edition's creation, and the tests move on to the phase they need: before, during
 * or at the end of play. Players act through HTTP calls and matches, and the results are read back
 * from leaderboard pages, grant lists and the actions sent to the players.
 */
#include "backend/arena/arena.h"
#include "backend/times.h"
#include "backend_support/test_backend.h"
#include "backend_support/test_match_player.h"
#include "online/protocol/server_records.h"
#include "runtime/format.h"
#include "support/async.h"

namespace Chess::Testing {
namespace {

using Backend::ArenaEdition;
using namespace Online;
using Action = Wire::Rts::Action;

struct ArenaBackend : testing::Test {
    ArenaBackend() { AdvanceTo(Edition.CreateTime); }

    // The exchange stores the new time and yields the old one, so the server moves by the
    // difference: from 10:00 to 10:05 it advances 5 minutes. Move the clock through this method,
    // or Now no longer matches the server.
    void AdvanceTo(UtcTime time) { Server.Advance(time - std::exchange(Now, time)); }

    HttpReply Join(const TestPlayer& player) {
        return Server.Call("POST", "/v2/tournament/" + Edition.Id() + "/join", player.SessionToken);
    }

    HttpReply Rpc(const TestPlayer& player, const char* id) {
        return Server.Rpc(player, id, TournamentPayload{Edition.Id()});
    }

    // Tickets name the edition by its short id, unlike the join call, the RPC payload and the
    // leaderboard, which take the full one.
    int TicketStatus(const TestPlayer& player) {
        return Server
            .Call("POST", "/matchmaking/tickets", player.IdToken, {{"tournament_id", Edition.ShortId()}})
            .Status;
    }

    // The player is always passed as the owner, so OwnerRecords tells their standing even when
    // their rank is on another page. An empty cursor asks for the first page.
    LeaderboardRecordList Page(const TestPlayer& player, const QString& board, const QString& cursor = {},
                               int limit = 100) {
        const QString path =
            Format("/v2/tournament/{}?limit={}&owner_ids={}&cursor={}", board, limit, player.GameId, cursor);
        return Server.Call("GET", path, player.SessionToken).Body.get<LeaderboardRecordList>();
    }

    /// An arena game between the two, which the first gives up.
    void PlayGame(TestMatchPlayer& loser, TestMatchPlayer& winner) {
        // Both tickets go in before either player joins, since the match needs the two of them.
        for (TestMatchPlayer* player : {&loser, &winner}) {
            player->Search({{"tournament_id", Edition.ShortId()}});
        }
        loser.JoinAndGetReady();
        winner.JoinAndGetReady();
        loser.Surrender();
        loser.TakeActions();
        winner.TakeActions();
    }

    TestBackend Server;
    // Has to equal the time at which the server starts, because AdvanceTo measures its first step
    // from here.
    UtcTime Now = StartTime;
    const ArenaEdition Edition = ArenaEdition::At(StartTime + std::chrono::weeks(1));
};

TEST_F(ArenaBackend, PagesHoldEveryRankOnceInBothDirections) {
    const TestPlayer ann = Server.NewPlayer();
    Join(ann);
    // The repeated join must not add a second record; the count of 251 below would show it.
    Join(ann);

    std::vector<LeaderboardRecord> all;
    LeaderboardRecordList page;
    do {
        page = Page(ann, Edition.Id(), page.NextCursor);
        // Compared before the page is added, so "all" is empty just for the first page, the one
        // that may lack a way back.
        EXPECT_EQ(page.PrevCursor.isEmpty(), all.empty());
        all.insert(all.end(), page.Records.begin(), page.Records.end());
    } while (!page.NextCursor.isEmpty());

    ASSERT_EQ(all.size(), 251u);
    EXPECT_TRUE(std::ranges::equal(all, std::views::iota(1, 252), {}, &LeaderboardRecord::Rank));
    // Equal neighbours pass, as the order only forbids a higher score after a lower one.
    EXPECT_TRUE(std::ranges::is_sorted(all, std::greater(), &LeaderboardRecord::Score));
    // The loop leaves the last page in "page", and Ann, who has not played, holds the last rank.
    EXPECT_EQ(page.OwnerRecords, std::vector{all.back()});
    // The 251 records came in pages of 100, 100 and 51, so the last page starts at index 200.
    // Going back 30 from there gives indexes 170 to 199, which are ranks 171 to 200.
    EXPECT_EQ(Page(ann, Edition.Id(), page.PrevCursor, 30).Records,
              std::vector(all.begin() + 170, all.begin() + 200));
    EXPECT_EQ(Server.Call("GET", "/v2/leaderboard/x?cursor=next--1", ann.SessionToken).Status, 400);
}

TEST_F(ArenaBackend, OnlyAJoinedPlayerScoresAndOnlyWhileItIsActive) {
    AdvanceTo(Edition.StartActive() - 1min);
    const TestPlayer ann = Server.NewPlayer();
    const TestPlayer stranger = Server.NewPlayer();
    EXPECT_EQ(Join(ann).Status, 200);
    // Joining is open before play starts, but neither a ticket nor a bonus is to be had yet.
    EXPECT_NE(TicketStatus(ann), 200);
    EXPECT_NE(Rpc(ann, Rpcid::ApplyRvBonus).Status, 200);

    AdvanceTo(Edition.StartActive());
    // The time is right now, so what stops the stranger is not having joined. Ann's ticket below
    // shows that the starting instant already counts as active.
    EXPECT_NE(TicketStatus(stranger), 200);
    EXPECT_NE(Rpc(stranger, Rpcid::ApplyRvBonus).Status, 200);
    EXPECT_EQ(TicketStatus(ann), 200);
}

TEST_F(ArenaBackend, AVideoBringsAPointOnceForEachFinishedGame) {
    AdvanceTo(Edition.StartActive());
    TestMatchPlayer ann(Server, "Ann");
    TestMatchPlayer bob(Server, "Bob");
    Join(ann.Player);
    Join(bob.Player);
    const auto bonus = [&](const TestMatchPlayer& player) { return Rpc(player.Player, Rpcid::ApplyRvBonus); };
    const auto score = [&](const TestMatchPlayer& player, const QString& board) {
        return Page(player.Player, board).OwnerRecords.at(0).Score;
    };
    // Before any game, and however often it is asked for.
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(bonus(ann).Status, 400);
    }
    EXPECT_EQ(score(ann, Edition.Id()), 0);

    PlayGame(ann, bob);
    EXPECT_EQ(score(bob, Edition.Id()), 3);
    const auto first = bonus(ann).Body.get<ApplyRvBonusResponse>().TournamentProgress;
    // The loser goes from 0 to 1 point. Her rank number falls as she climbs, hence the negative
    // change.
    EXPECT_EQ(first.value().Score, (ProgressData{1, 0, 1}));
    EXPECT_LT(first->LeaderboardPosition.ValueChange, 0);
    EXPECT_EQ(bonus(ann).Status, 400);
    // The winner has a bonus of his own for the same game, and it too is spent after one call.
    EXPECT_EQ(bonus(bob).Status, 200);
    EXPECT_EQ(bonus(bob).Status, 400);

    // Of two games without a video, only the latest one's summary offers it.
    PlayGame(ann, bob);
    PlayGame(ann, bob);
    EXPECT_EQ(bonus(ann).Status, 200);
    EXPECT_EQ(bonus(ann).Status, 400);
    // Ann lost three games and used two bonuses, which makes 2. The championship board holds the
    // same points, and Bob has three wins at 3 points plus one bonus, so 10.
    EXPECT_EQ(score(ann, Edition.Id()), 2);
    EXPECT_EQ(score(ann, Backend::ChampionshipAt(Now)), 2);
    EXPECT_EQ(score(bob, Edition.Id()), 3 * 3 + 1);
}

TEST_F(ArenaBackend, APrizeIsGrantedAtTheEndAndClaimedOnce) {
    AdvanceTo(Edition.EndActive() - 1min);
    const TestPlayer ann = Server.NewPlayer();
    const TestPlayer late = Server.NewPlayer();
    const auto grants = [&](const TestPlayer& player) {
        return Rpc(player, Rpcid::TournamentUserGrantedPrizeList)
            .Body.get<std::vector<ArenaRewardsResponseEntry>>();
    };
    Join(ann);
    EXPECT_TRUE(grants(ann).empty());

    // The end itself no longer counts as active: from this instant joining and bonuses are
    // refused, and grants appear.
    AdvanceTo(Edition.EndActive());
    EXPECT_NE(Join(late).Status, 200);
    EXPECT_NE(Rpc(ann, Rpcid::ApplyRvBonus).Status, 200);
    EXPECT_TRUE(grants(late).empty());
    const auto grant = grants(ann).at(0);
    // Ann has not played a game, so joining is enough for a prize.
    EXPECT_EQ(grant.Prizes.at(0).ResourceAmount, 300);

    const Json claim = PrizeClaimPayload{{grant.GrantId}};
    // A grant belongs to its player: a claim by someone else is answered with 404 and leaves Ann's
    // grant in place.
    EXPECT_EQ(Server.Rpc(late, Rpcid::PrizeClaimMultiple, claim).Status, 404);
    EXPECT_EQ(grants(ann), std::vector{grant});
    EXPECT_EQ(Server.Rpc(ann, Rpcid::PrizeClaimMultiple, claim).Status, 200);
    // Repeating a claim succeeds as well, so a client may send it again when a reply was lost.
    EXPECT_EQ(Server.Rpc(ann, Rpcid::PrizeClaimMultiple, claim).Status, 200);
    EXPECT_TRUE(grants(ann).empty());
}

TEST_F(ArenaBackend, ArenaPlayersHearTheTimeLeftAndBothStandingsAtTheEnd) {
    AdvanceTo(Edition.StartActive());
    TestMatchPlayer ann(Server, "Ann");
    TestMatchPlayer bob(Server, "Bob");
    const Json ticket{{"tournament_id", Edition.ShortId()}};
    for (TestMatchPlayer* player : {&ann, &bob}) {
        Join(player->Player);
        player->Search(ticket);
    }
    ann.JoinAndGetReady();
    bob.JoinAndGetReady();
    // The comparison is exact to the millisecond, which needs the server's clock to stand still
    // after AdvanceTo.
    EXPECT_EQ(ann.Latest(Action::kSetTournamentClock).set_tournament_clock().left_milliseconds(),
              (Edition.EndActive() - Now).count());

    // The match decides the colours, so the players are looked up by side before they move.
    TestMatchPlayer& white = ann.IsWhite() ? ann : bob;
    TestMatchPlayer& black = ann.IsWhite() ? bob : ann;
    white.Move("e2e4");
    black.Move("e7e5");
    white.Surrender();
    for (TestMatchPlayer* player : {&ann, &bob}) {
        // Keyed by colour, so a later report replaces an earlier one. Two entries mean that this
        // player heard both standings, not just their own.
        std::map<int, Wire::Rts::TournamentExtension::Action::SetPlayerProgress> told;
        for (const Action& action : player->TakeActions()) {
            if (action.has_set_tournament_player_progress()) {
                told[action.set_tournament_player_progress().player_color()] =
                    action.set_tournament_player_progress();
            }
        }
        ASSERT_EQ(told.size(), 2u);
        for (const auto& [color, standing] :
             {std::pair(Wire::Game::COLOR_WHITE, &white), std::pair(Wire::Game::COLOR_BLACK, &black)}) {
            const LeaderboardRecord record = Page(standing->Player, Edition.Id()).OwnerRecords.at(0);
            EXPECT_EQ(told[color].rank(), record.Rank);
            EXPECT_EQ(told[color].score(), record.Score);
        }
    }
    // Makes sure that the standings compared above were not all zero.
    EXPECT_GT(Page(black.Player, Edition.Id()).OwnerRecords.at(0).Score, 0);
}

} // namespace
} // namespace Chess::Testing

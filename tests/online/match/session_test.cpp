/*
 * Plays whole matches between the signed-in player and a second player, Bob, over a test network
 * that can be cut, restored or told what to answer. The tests follow a match from the search
 * through readiness and moves to its end, including cancelled searches, lost connections and games
 * that must come from the archive. The last test covers the list of rooms and their fees.
 */
#include "account/storage/prefs.h"
#include "account_support/signed_in_player.h"
#include "backend_support/test_match_player.h"
#include "online/match/matchmaking/matchmaker.h"
#include "online/match/matchmaking/tickets.h"
#include "online/match/module.h"
#include "online/match/recording_screen.h"
#include "online/match/rooms/rooms_repository.h"
#include "online/service/service.h"
#include "online_support/online_test.h"

namespace Chess::Testing {
namespace {

struct MatchSessionTest : OnlineTest {
    MatchSessionTest() {
        Use(RegisterTestAccount);
        Use(RegisterOnlineMatch);
        SignIn(*this);
    }
    // Members are destroyed before the base class, so the match must forget Screen here or it
    // could call a screen that is gone. Match is null in tests that never call StartGame.
    ~MatchSessionTest() override {
        if (Found.Match) {
            Found.Match->SetMatchMessageDelegate(nullptr);
            Found.Match->SetConnectionDelegate(nullptr);
        }
    }

    Task<FoundMatch> Search() {
        // Passes a way to create a ticket rather than a ticket, since the matchmaker asks for a
        // second one when the first game is abandoned.
        return Get<Matchmaker>().Matchmake(
            [this](std::stop_token token) { return CreateTicketQuick("pawn-blitz", Get<Service>(), token); },
            Stop.get_token());
    }
    /// Until the player has joined and said that they are ready so many times.
    void AwaitReadiness(int times) {
        ASSERT_TRUE(RunUntil([&] { return Network.Frames.filter("match_data_send").size() == times; }));
    }
    // The order matters: Bob waits first so that the search meets him, the player gets ready, and
    // only Bob's readiness lets the search finish. The screen is attached after that and is told
    // what it missed.
    void StartGame() {
        Bob.Search();
        auto search = Search();
        AwaitReadiness(1);
        Bob.JoinAndGetReady();
        Found = Await(std::move(search));
        Found.Match->SetMatchMessageDelegate(&Screen);
        Found.Match->SetConnectionDelegate(&Screen);
    }
    bool Hears(const QString& what, int times = 1) {
        // Heard is not emptied here, so times counts from the start of the test, and a word heard
        // more often than that does not match.
        return PassUntil([&] { return Screen.Heard.count(what) == times; }, 50s);
    }
    void EndGameWhileOffline() {
        Network.Cut();
        // Bob may give up only after the player has noticed the cut; otherwise the end could still
        // arrive over the socket.
        ASSERT_TRUE(Hears("disconnected"));
        Bob.Surrender();
    }
    bool HasBobsGameEnded() { return Bob.Latest(Wire::Rts::Action::kCompleteGame).has_complete_game(); }

    TestMatchPlayer Bob{Server, "Bob"};
    std::stop_source Stop;
    RecordingScreen Screen;
    FoundMatch Found;
};

TEST_F(MatchSessionTest, TheFoundMatchCarriesMovesBothWaysUntilItIsLeft) {
    SetRatings(Server, Bob.Player.UserId, {1234, 0});
    StartGame();
    // Bob was already waiting, so the answer to the new ticket names the match and no polling is
    // needed.
    EXPECT_EQ(Network.Count("GET /matchmaking"), 0);
    EXPECT_EQ(Found.Opponent->Profile.Name(), "Bob");
    EXPECT_EQ(Await(Found.Opponent->Rating()).Elo, 1234);
    EXPECT_EQ(Screen.Heard.join(' '), "board | active |");

    // The test does not choose the colours. As Black the player needs a move by Bob first, so that
    // a reply is legal.
    const bool isWhite = Screen.OwnColor == Color::White;
    if (!isWhite) {
        Bob.Move("e2e4");
        ASSERT_TRUE(Hears("e2e4"));
    }
    const QString code = isWhite ? "d2d4" : "d7d5";
    auto sending = Found.Match->SendMove(Move(code, {}));
    // The player's own move is on the screen before the server has confirmed it.
    EXPECT_TRUE(Screen.Heard.contains(code));
    EXPECT_TRUE(Await(std::move(sending)));
    EXPECT_TRUE(
        RunUntil([&] { return Bob.Latest(Wire::Rts::Action::kMove).move().code() == code.toStdString(); }));

    // Creating another match disposes of the current one, which also ends the game for Bob. Giving
    // up afterwards yields false instead of throwing.
    Get<Matches>().Create({});
    EXPECT_TRUE(RunUntil([&] { return Found.Match->IsDisposed() && HasBobsGameEnded(); }));
    EXPECT_FALSE(Await(Found.Match->Surrender()));
    EXPECT_EQ(Screen.Heard.count(code), 1);
}

TEST_F(MatchSessionTest, CancellingDeletesTheTicketWhetherOrNotItHasBeenAnswered) {
    for (const int reads : {0, 1}) {
        // A stop source cannot be reset once stopped, so each round needs a new one.
        Stop = {};
        auto search = Search();
        ASSERT_TRUE(RunUntil([&] { return Network.Count("GET /matchmaking") == reads; }));
        Stop.request_stop();
        EXPECT_THROW(Await(std::move(search)), OperationCanceledException);
        // Deletions add up over the rounds: one after the first, with no read, and two after the
        // second.
        EXPECT_TRUE(RunUntil([&] { return Network.Count("DELETE /matchmaking") == reads + 1; }));
    }
}

TEST_F(MatchSessionTest, ASearchCancelledBeforeItsTicketIsRefusedHasNothingToDelete) {
    Network.Answer("POST /matchmaking",
                   {400, ToText({{"error", ApiError{.Status = 400, .Type = "other"}}}).toUtf8()});
    auto search = Search();
    // The stop comes before the refusal has arrived. The search ends at once, while the request
    // runs on and fails later, without ever giving a ticket.
    Stop.request_stop();
    EXPECT_THROW(Await(std::move(search)), OperationCanceledException);
    ASSERT_TRUE(RunUntil([&] { return Logged("rethrow as OnlineOperationException"); }));
    // Leaves time for a mistaken deletion to show itself before the checks that there was none.
    Pass(1s);
    EXPECT_FALSE(Logged("Unable to delete matchmaking ticket"));
    EXPECT_THAT(Fakes.Crashes.Breadcrumbs.filter("matchmaking ticket"), testing::IsEmpty());
    EXPECT_EQ(Network.Count("DELETE /matchmaking"), 0);
}

TEST_F(MatchSessionTest, CancellingBeforeTheStartLeavesTheMatch) {
    Bob.Search();
    auto search = Search();
    AwaitReadiness(1);
    Bob.ReadTicket();
    // Bob joins without getting ready, so the match exists but the game has not started.
    Bob.Join();
    Stop.request_stop();
    EXPECT_THROW(Await(std::move(search)), OperationCanceledException);
    EXPECT_TRUE(
        RunUntil([&] { return HasBobsGameEnded() && Network.Frames.filter("match_leave").size() == 1; }));
}

TEST_F(MatchSessionTest, AnAbandonedGameIsSearchedForOnceMore) {
    Bob.Search();
    auto search = Search();
    AwaitReadiness(1);
    // A new search withdraws from the match that the old one found.
    Bob.Search();
    // The count includes the readiness sent for the first match, so 2 means that the second has
    // been joined.
    AwaitReadiness(2);
    Bob.Search();
    EXPECT_THROW(Await(std::move(search)), MatchmakerOpponentNotFoundException);
    EXPECT_EQ(Network.Count("POST /matchmaking"), 2);
    // The crumb is left both times, though only the first leads to a new ticket; the second
    // abandoned game ends the search.
    EXPECT_EQ(Fakes.Crashes.Breadcrumbs.filter("abandoned"),
              QStringList(2, "joined to abandoned game, retrying matchmaking"));
}

TEST_F(MatchSessionTest, RefusalsBecomeTheSearchsOwnErrors) {
    const auto refuse = [&](int status, const char* type) {
        Network.Answer("POST /matchmaking",
                       {status, ToText({{"error", ApiError{.Status = status, .Type = type}}}).toUtf8()});
    };
    refuse(404, ApiErrorType::NotFound);
    EXPECT_THROW(Await(Search()), MatchmakerOpponentNotFoundException);
    refuse(403, ApiErrorType::RegistrationIncomplete);
    EXPECT_THROW(Await(Search()), MatchmakerAccountRegistrationIncompleteException);
    refuse(400, "other");
    EXPECT_THROW(Await(Search()), MatchmakerErrorException);

    // Here the ticket succeeds but names a match that cannot be joined, which has to end in the
    // same kind of error as a refusal.
    Network.Answer("POST /matchmaking",
                   {200, R"({"data":{"status":3,"opponent":{"uid":"x"},"rts":{"match_id":"gone"}}})"});
    EXPECT_THROW(Await(Search()), MatchmakerErrorException);
}

TEST_F(MatchSessionTest, AfterACutTheMatchIsJoinedAgain) {
    StartGame();
    Network.DropConnections();
    ASSERT_TRUE(Hears("board", 2));
    // The filter matches parts of words, so it finds "disconnected" too. The first connection is
    // missing because the screen was attached after it.
    EXPECT_EQ(Screen.Heard.filter("connected").join(' '), "disconnected connected");
    // Still the one message from the start: joining again does not announce readiness a second
    // time.
    EXPECT_EQ(Network.Frames.filter("match_data_send").size(), 1);
    EXPECT_TRUE(Await(Found.Match->Surrender()));
    EXPECT_TRUE(Hears("finished"));
}

TEST_F(MatchSessionTest, AGameThatEndedOfflineComesFromTheArchiveOnce) {
    StartGame();
    EndGameWhileOffline();
    // The archive may lag behind the end of the game, so two misses are followed by a third
    // request that finds it.
    Network.Answer("GET /gamesarchive", {404, "{}"}, 2);
    Network.Restore();
    ASSERT_TRUE(Hears("finished"));
    EXPECT_TRUE(Screen.Result->IsWin());

    // With the result known, a new connection neither joins the match nor asks the archive, and
    // the count stays at 3.
    Network.DropConnections();
    ASSERT_TRUE(Hears("connected", 2));
    EXPECT_TRUE(Logged("Join(): game is finished, call aborted"));
    EXPECT_EQ(Network.Count("GET /gamesarchive"), 3);
}

TEST_F(MatchSessionTest, AnArchiveThatCannotBeReadIsAFailedJoin) {
    StartGame();
    EndGameWhileOffline();
    // The request succeeds, but a game without players cannot be replayed.
    Network.Answer("GET /gamesarchive", {200, R"({"data":{"players":[]}})"});
    Network.Restore();
    EXPECT_TRUE(Hears("join failed"));
}

TEST_F(MatchSessionTest, AnArchiveThatNeverHasTheGameIsAFailedJoin) {
    StartGame();
    EndGameWhileOffline();
    // One miss more than in the test that succeeds: three are the limit, and the join is then
    // given up.
    Network.Answer("GET /gamesarchive", {404, "{}"}, 3);
    Network.Restore();
    EXPECT_TRUE(Hears("join failed"));
    EXPECT_EQ(Fakes.Crashes.Breadcrumbs.filter("attempts"),
              QStringList("Archived game max load attempts exceeded"));
}

TEST_F(MatchSessionTest, RoomsAreKeptAndFreeUntilVisited) {
    auto& rooms = Get<RoomsRepository>();
    Get<Accounts::Prefs>().MarkRoomAsVisited("pawn");
    for (const OnlineRoomData& room : Await(rooms.GetOnlineRoomsData(false))) {
        // A fee is due only in a room marked as visited, so pawn costs 200 and the others are
        // still free.
        EXPECT_EQ(room.CurrentFee, room.Id == "pawn" ? 200 : 0);
    }
    EXPECT_EQ(Await(rooms.GetRooms(false)).size(), 4u);
    EXPECT_EQ(Network.Count("GET /rooms"), 1);

    Network.Answer("GET /rooms", {400, "{}"});
    EXPECT_THROW(Await(rooms.GetRooms(true)), OnlineOperationException);
    EXPECT_EQ(Await(rooms.GetRooms(false)).size(), 4u);
    // The first load served two calls. The forced one failed and cost the kept list, so the next
    // call had to load again: 1 + 1 + 1 = 3.
    EXPECT_EQ(Network.Count("GET /rooms"), 3);
}

} // namespace
} // namespace Chess::Testing

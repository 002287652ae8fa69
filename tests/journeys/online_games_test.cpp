/*
 * Plays whole online games through the running app and checks screens, wallet and statistics
 * against fixed numbers. The other side is either the scripted Opponent(), which talks to the test
 * server directly, or an OtherPlayer, a second app steered by text commands. Tests set Remote
 * values and ad consent first, then call Start or StartRated, and only then open rooms or start
 * games. Amounts are mostly checked as differences from a balance read earlier, so where that
 * reading stands, before or after the entry fee, decides the expected number. Near the end, some
 * tests feed messages straight into the game screen to check drawing and order.
 */
#include "account/signed_in/account.h"
#include "account/storage/prefs.h"
#include "account/storage/stats.h"
#include "account/users/user_repository.h"
#include "account/wallet/wallet.h"
#include "account_support/player_data.h"
#include "account_support/signed_in_player.h"
#include "backend/matches/tickets.h"
#include "core/player/storages.h"
#include "core/rooms/online_game_preferences.h"
#include "game/board/board_model.h"
#include "game/board/chess_piece.h"
#include "game/move_list_board/chess_board_view.h"
#include "journey_support/online_journey.h"
#include "journey_support/other_player.h"
#include "learning/book/book_data.h"
#include "online/match/rooms/rooms_repository.h"
#include "online/screens/friend_game/friend_states.h"
#include "online/screens/game/analysis/game_analysis_view_model.h"
#include "online/screens/game/board/online_board.h"
#include "online/screens/game/generic_game_view_model.h"
#include "online/screens/quick/quick_game_events.h"
#include "online/service/service.h"
#include "results/analysis/analysis_in_progress_popup_view_model.h"
#include "results/ranking/elo_ranking_panel.h"
#include "shop/ads/advertisement.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/popups/ui_manager.h"

#include <QFileInfo>
#include <QQuickItem>

namespace Chess::Testing {
namespace {

using Accounts::Amount;
using Wire::Rts;

// Only the piece placement of a FEN, without side to move or castling rights, so comparing it with
// Position() checks where the pieces stand and nothing more.
constexpr auto StartPosition = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
// En passant, a promotion to a knight, castling, and White mates.
constexpr auto ShowGame =
    "e2e4 a7a6 e4e5 d7d5 e5d6 a6a5 d6c7 a5a4 c7b8N a4a3 g1f3 h7h6 f1c4 h6h5 e1g1 h5h4 f3e5 h4h3 c4f7";
// The white knight on b8 is the pawn promoted by c7b8N, and the bishop on f7, guarded by the
// knight on e5, gives mate. ShowGame and this position must change together, as must the "0 / 19"
// of the analysis test, which counts its 19 half-moves.
constexpr auto ShowGameEnd = "rNbqkbnr/1p2pBp1/8/4N3/8/p6p/PPPP1PPP/RNBQ1RK1";

// Takes its list by value, so the caller's order stays as it was.
QStringList Sorted(QStringList lines) {
    lines.sort();
    return lines;
}

// Shared steps for the online tests. The small getters ask the app anew on each call, so a value
// that is to be compared later must be copied before the step that changes it.
struct OnlineGames : OnlineJourney {
    Amount Balance() { return Get<Accounts::Wallet>().Balance(); }
    int Gold() { return Balance().Gold; }
    // The wallet is moved by the difference, not overwritten: with 1000 gold, SetGold(199) commits
    // -801. The second figure, energy, stays at 0 and so is not touched.
    void SetGold(int gold) { Get<Accounts::Wallet>().CreateTransaction({gold - Gold(), 0}, true).Commit(); }
    Accounts::Stats& Stats() { return Get<Accounts::Stats>(); }
    int Xp() { return Stats().Stored.XpRating.Value(); }
    Online::GenericGameViewModel& Screen() { return Get<Online::GenericGameViewModel>(); }

    /// With onboarding behind them.
    void StartRated() {
        // The account has to be complete before its Fruid can name the player to the server. The
        // server is given 1000 for the player and 1040 for the opponent, and the app's own
        // statistics are brought to the same 1000, which later rating checks take as the starting
        // point.
        Start();
        auto& account = Get<Accounts::Account>();
        WaitUntil([&] { return account.IsCompleted(); });
        SetRatings(Server(), account.Fruid(), {1000, 0});
        SetRatings(Server(), Opponent().Player.UserId, {1040, 0});
        Stats().EnsureEloIsUpToDate(1000);
    }
    /// Tickets of this kind then pair whoever names the same value, and wait long for them.
    void WaitForPeopleOnly(const char* kind) {
        // Call this before anybody searches. The value named in the search becomes the pool, so
        // with "invitation_token" a search for "first" can't meet one for "second". The patience
        // of 5 minutes outlasts the 90 seconds that MeetInTheClassicRoom allows for a game to
        // begin.
        Server().Run([kind](Services& services) {
            services.Get<Backend::Tickets>().AddKind(kind, [](const auto&, const QString& pool) {
                return Backend::Search{.Terms = {.RoomId = "pawn"}, .Pool = pool, .Patience = 5min};
            });
        });
    }
    // Cuts only this app's connection. Unlike Server().Stop(), the match and the opponent go on,
    // so moves can be made that the app misses. It waits for a text on the player's clock and
    // therefore needs an open game screen.
    void GoOffline() {
        Forget(Get<Online::Service>().Disconnect(false));
        WaitForText("playerClock/disconnectedText", "Disconnected");
    }
    // Returns without waiting for the connection, so the next step has to be one that waits by
    // itself.
    void GoOnline() { Forget(Get<Online::Service>().ConnectAsync()); }
    /// Both look for a game in the Classic room, and find each other.
    void MeetInTheClassicRoom(OtherPlayer& other) {
        // The other app is brought to the rooms first, so that both searches begin close together.
        other.Do("tap onlineButton");
        other.Do("wait room_pawn/playButton");
        OpenRooms();
        other.Do("tap room_pawn/playButton");
        Tap("room_pawn/playButton");
        // Callers read the text straight away to learn who has White, so a text item that is shown
        // but still empty is not enough.
        WaitUntil([&] { return IsShown("turnText") && !Text("turnText").isEmpty(); }, "the game", 90s);
    }
    /// Onto the opponent's turn.
    void PassTheMove() {
        // As White the player opens with e2e4. As Black the opponent has to have played first, and
        // e7e5 is the answer. A test that continues from here has to choose its next move by
        // colour: e7e5 follows for White, g1f3 for Black.
        GetTheMove();
        PlayMoves(PlaysWhite() ? "e2e4" : "e7e5");
    }
};

// Both apps play through their screens, and after each half-move their boards are compared. White
// wins ShowGame, so the expected rewards depend on which colour this app was given.
TEST_F(OnlineGames, TwoGamesFindEachOtherAndPlayToMate) {
    StartRated();
    const int gold = Gold();
    // However slow the machine, no computer player steps in.
    WaitForPeopleOnly("room_id");
    OtherPlayer other(*this, {"--backend", Server().Url().toString()});
    MeetInTheClassicRoom(other);
    // Nobody has moved yet, so having the turn means having White. Read any later, the text would
    // no longer tell the colour.
    const bool playsWhite = Text("turnText") == "Your turn";

    bool isOwnMove = playsWhite;
    for (const QString& move : QString(ShowGame).split(' ')) {
        // A board move takes two squares only. "c7b8N" is therefore sent as "c7b8", and the knight
        // is then picked and confirmed with the two buttons below; for other moves that list is
        // empty.
        const bool promotes = move.endsWith('N');
        if (isOwnMove) {
            WaitForOwnTurn();
            Move(move.left(4));
        } else {
            other.Do("wait turnText Your turn");
            other.Do("move " + move.left(4));
        }
        for (const QString& button :
             promotes ? QStringList{"promoteTo_knight", "acceptButton"} : QStringList()) {
            isOwnMove ? Tap(button) : void(other.Do("tap " + button));
        }
        isOwnMove = !isOwnMove;
        WaitUntil(
            [&] {
                // After the mating move the turn text need not change any more, so the end of the
                // match counts as well.
                return Screen().IsMatchCompleted() ||
                       Text("turnText") == (isOwnMove ? "Your turn" : "Opponent's move");
            },
            move);
        const QStringList pieces = List().filter("piece_");
        // Two empty lists would agree, so the comparison below means something only if pieces are
        // listed at all. Both lists are sorted because only their content matters, not the order
        // in which each app names its pieces.
        ASSERT_FALSE(pieces.isEmpty());
        WaitUntil(
            [&] { return Sorted(other.Do("list").filter("piece_")) == Sorted(List().filter("piece_")); },
            "the boards to agree after " + move);
    }
    EXPECT_EQ(Position(), ShowGameEnd);
    Wait("SummaryPopupView");
    other.Do("wait SummaryPopupView");
    // No fee shows in the sum, as a player's first game in the room is free: the winner has 300
    // more and the loser exactly what there was before.
    EXPECT_EQ(Gold(), gold + (playsWhite ? 300 : 0));
    EXPECT_EQ(Xp(), playsWhite ? 10 : 2);
    // Compares two truths: White's rating must have risen above 1000, and Black's must not have.
    EXPECT_EQ(Stats().Stored.EloRating.Value() > 1000, playsWhite);
}

TEST_F(OnlineGames, AloneTheFirstGameIsFreeAndThreeGamesGiveARating) {
    Remote["xp_for_lose"] = 10;
    Start();
    const Amount start = Balance();
    Tap("onlineButton");
    Wait("roomsPager");
    Screenshot("online_rooms");
    Tap("eloRankingButton");
    Wait("EloRankingAvailabilityView");
    Screenshot("online_elo_availability");
    Tap("EloRankingAvailabilityView/closeButton");

    for (int game = 0; game < 3; ++game) {
        EXPECT_FALSE(Stats().HasOnboardingCompleted());
        const Amount before = Balance();
        EnterRoom("pawn");
        Wait("GenericMatchmakingView");
        Screenshot("online_searching");
        WaitForText("info", "Opponent found");
        // The free first game must leave the balance from before the rooms were opened. The next
        // two cost 200 gold and 4 energy each, so 1000 gold becomes 800.
        EXPECT_EQ(Balance(), game == 0 ? start : Amount(before.Gold - 200, before.Energy - 4));
        Screenshot("online_versus");
        WaitForText("turnText", "Your turn");
        LoseOnlineGame();
        Tap("newGameButton");
        Wait("roomsPager");
        // Evens out what the game cost or paid, so the next round starts with enough for its fee
        // and from a known sum.
        SetGold(1000);
    }
    // Each game held the headers from its start to its end.
    ExpectCurrencyHeadersFree();
    Tap("goldHeader");
    Tap("ShopPopupView/closeButton");
    WaitGone("ShopPopupView");
    EXPECT_TRUE(Stats().HasOnboardingCompleted());
    EXPECT_EQ(Stats().LossesPerRoom("pawn"), 3);
    EXPECT_GT(Get<Learning::BookData>().UnlockedCount(), Learning::BookData::DefaultUnlockedCount);

    Tap("eloRankingButton");
    Screenshot("online_ranking");
    const auto countries = [&] {
        QStringList flags;
        for (const QVariant& row : Property("rankingList", "items").toList()) {
            flags << row.toMap()["CountryFlag"].toString();
        }
        return flags;
    };
    // The comma operator first removes the duplicates from the lambda's own copy and then returns
    // what is left: PL, DE, PL gives 2. The caller's list is not changed.
    const auto distinct = [](QStringList flags) { return flags.removeDuplicates(), flags.size(); };
    EXPECT_GT(distinct(countries()), 1);
    Tap("countryTab");
    // A single row would have one flag whatever the tab shows, so more than one row is required.
    // The wait also bridges the time in which the world's rows are still listed.
    WaitUntil([&] { return countries().size() > 1 && distinct(countries()) == 1; }, "the country's ranking");
    Tap("worldTab");
    Tap("rankingAvatar1");
    Wait("PlayerCardPopupView");
    // The card takes the ranking's place at once, and gives it back when it goes.
    EXPECT_FALSE(IsShown(Results::EloRankingPanel::Tag));
    Tap("PlayerCardPopupView/closeButton");
    Wait(Results::EloRankingPanel::Tag);
    Tap("okButton");
    // One gold short of the 200 the room costs. The search must not open within the two seconds,
    // and an overlay has to be up instead.
    SetGold(199);
    EnterRoom("pawn");
    Advance(2s);
    EXPECT_FALSE(IsShown("GenericMatchmakingView"));
    EXPECT_TRUE(Get<UIManager>().IsOverlayVisible());
}

TEST_F(OnlineGames, TheRoomsOpenWhereTheyWereLeftUnlessTheirLineUpChanged) {
    Start();
    // These are references to the stored values, so assigning to page changes what the rooms find
    // when they open next.
    auto& page = Get<OnlineRoomsPreferences>().LastVisibleRoomIndex;
    auto& migrated = Get<PrefsStorage>().RoomsMigrationVersion;
    const auto reopen = [&] {
        Get<HomeContext>().OpenMenuHomeScreen();
        Wait("HomeView");
        OpenRooms();
        Advance(1s);
        return Property("roomsPager", "currentPage").toInt();
    };
    // The stored page 1 is dropped on the first opening, because it dates from before the rooms'
    // migration. That opening records version 2, which is why the same value 1 is honoured further
    // down.
    page = 1;
    EXPECT_EQ(reopen(), 0);
    EXPECT_EQ(migrated.Value(), 2);

    const int last = int(Property("roomsPager", "items").toList().size()) - 1;
    // Pages out of range are pulled to the nearest end: 99 opens the last page, and -3 below opens
    // page 0.
    page = 99;
    EXPECT_EQ(reopen(), last);
    page = 1;
    EXPECT_EQ(reopen(), 1);
    page = -3;
    EXPECT_EQ(reopen(), 0);
}

TEST_F(OnlineGames, WhitesClockWaitsUntilThePiecesHaveLanded) {
    Start();
    StartQuickGame("pawn-blitz");
    Wait("GenericGameView");
    const QString whitesClock = PlaysWhite() ? "playerClock" : "opponentClock";
    const Game::BoardModel& board = Screen().Board().View().Board();
    // Both flags are gathered inside the condition of the wait, which is evaluated again and again
    // while the pieces arrive. They only ever turn from false to true, so one early tick of the
    // clock is remembered to the end.
    bool wasEverFlying = false;
    bool hasRunEarly = false;
    WaitUntil(
        [&] {
            bool isFlying = false;
            bool isEmpty = true;
            for (int square = 0; square < 64; ++square) {
                if (const auto* piece = board.PieceAt(square)) {
                    isEmpty = false;
                    // A piece counts as still arriving while its scale differs from 1.
                    isFlying |= piece->Scale() != 1.0;
                }
            }
            wasEverFlying |= isFlying;
            // While the board is empty or a piece is arriving, White's clock has to be dim.
            hasRunEarly |= (isEmpty || isFlying) && !Property(whitesClock, "dim").toBool();
            return !isEmpty && !isFlying;
        },
        "the pieces to land");
    // Without this the test would also pass if the arrival was never observed, as the clock check
    // would then have had little to look at.
    EXPECT_TRUE(wasEverFlying);
    EXPECT_FALSE(hasRunEarly);
    EXPECT_EQ(Text(whitesClock + "/clockText"), "03:00");
    WaitUntil([&] { return Text(whitesClock + "/clockText") == "02:58"; }, "white's clock to run", 5s);
}

TEST_F(OnlineGames, DrawOffersHintsAndEmoji) {
    Remote["hint_online_progressive_cost_enabled"] = true;
    StartRated();
    StartQuickGame();
    // Set once the game has begun, so the start can't shift the sums that follow: 1300 - 500 for
    // the hint = 800, and 800 - 50 for the emoji = 750.
    SetGold(1300);
    GetTheMove();
    Tap("hintButton");
    WaitForText("hintButton", "750");
    EXPECT_EQ(Gold(), 800);
    // Not for want of gold, as 800 would cover the next price of 750.
    EXPECT_FALSE(CanTap("hintButton"));
    // The screen's helpers write in its name.
    EXPECT_TRUE(Logged("[GenericGameViewModel] Hint"));

    Tap("emojiButton");
    Screenshot("online_emoji_popup");
    EXPECT_EQ(Property("emoji_12/price", "textColor").value<QColor>(), QColor("#52bf40"));
    Tap("emoji_12");
    Wait("playerEmoji/emojiBubble");
    EXPECT_EQ(Gold(), 750);
    Opponent().SendEmoji(6);
    Wait("opponentEmoji/emojiBubble");
    Opponent().SendEmoji(99);
    WaitUntil([&] { return Logged("[GenericGameViewModel] Missing emoji with id: 99"); },
              "the unknown emoji");
    Screenshot("online_game");

    ChooseFromMenu("draw");
    Tap("SimplePopupView/acceptButton");
    // The refusal may be sent only once the server has told the opponent that there is an offer to
    // answer.
    WaitUntil([&] {
        return Opponent().Latest(Rts::Action::kSetDrawState).set_draw_state().can_accept_or_reject_draw();
    });
    Opponent().Send([](auto& request) { request.mutable_reject_draw(); });
    Tap("drawRejectionButton");

    Opponent().Send([](auto& request) { request.mutable_propose_draw(); });
    Wait("acceptDrawButton");
    Screenshot("online_draw_offer");
    // The player neither accepts nor refuses; making a move is enough to take the offer off the
    // screen.
    PassTheMove();
    WaitGone("acceptDrawButton");
    EXPECT_TRUE(Opponent().Errors.empty());

    PlayMoves(PlaysWhite() ? "e7e5" : "g1f3");
    DrawOnlineGame();
    // A draw pays 150, half of the 300 for a win, on top of the 750 left after the hint and the
    // emoji.
    EXPECT_EQ(Gold(), 750 + 150);
    EXPECT_EQ(Stats().DrawsPerRoom("pawn"), 1);
}

TEST_F(OnlineGames, AHintThatDoesNotComeIsRefunded) {
    StartRated();
    StartQuickGame();
    // Exactly the price of one hint, so the balance reads 0 while the hint is pending and 500
    // after the refund.
    SetGold(500);
    GetTheMove();
    // The server refuses a hint to the side that has just moved.
    Forget(Get<Online::OnlineGameContext>().Data().Match->SendMove(
        Online::Move(PlaysWhite() ? "e2e4" : "e7e5", {})));
    // The move above went to the match directly and not through the board. The gold is taken as
    // soon as the hint is asked for, before the server's refusal can arrive, so the 0 has to be
    // checked without any wait in between.
    Screen().RequestHint();
    EXPECT_EQ(Gold(), 0);
    WaitUntil([&] { return Gold() == 500; }, "the refund");
}

TEST_F(OnlineGames, TheAnalysisStepsBackOverCapturesAndIsFreeOnce) {
    StartRated();
    StartQuickGame();
    PlayMoves(ShowGame);
    Wait("SummaryPopupView");
    Wait("eloCounter");
    Advance(3s);
    Screenshot("online_summary");
    // Read after the summary has had time to finish, so the reward is already in it and only a
    // charge for the analysis could change it.
    const int gold = Gold();
    Tap("SummaryPopupView/closeButton");
    WaitGone("SummaryPopupView");
    Tap("square_e4");
    Tap("analysisButton");
    WaitForText("currentMoveStatus", "0 / 19", 5min);
    EXPECT_EQ(Position(), StartPosition);
    EXPECT_TRUE(Logged("[GenericGameViewModel] _requestAnalyis: "));
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(Stats().HasFreeAnalysis());

    Tap("showLastMoveButton");
    EXPECT_EQ(Position(), ShowGameEnd);
    // A jump sets the board up afresh, and its pieces pop up one after another as at the start.
    const Game::BoardModel& board = Screen().Board().View().Board();
    // The same sign as in the clock test: a scale other than 1 means that a piece is still popping
    // up.
    const auto isPopping = [&] {
        return std::ranges::any_of(std::views::iota(0, 64), [&](int square) {
            const auto* piece = board.PieceAt(square);
            return piece && piece->Scale() != 1.0;
        });
    };
    EXPECT_TRUE(isPopping());
    WaitUntil([&] { return !isPopping(); }, "the pieces to settle");
    // The mark of the step shown too.
    Get<Online::GameAnalysisViewModel>().RequestAnalysisShowTimelineMove(19);
    EXPECT_TRUE(isPopping());
    WaitUntil([&] { return !isPopping(); }, "the pieces to settle");
    Tap("showPreviousMoveButton");
    // A step's buttons wait for its piece to land.
    EXPECT_FALSE(CanTap("showNextMoveButton"));
    WaitUntil([&] { return CanTap("showNextMoveButton"); }, "the piece to land");
    Screenshot("online_analysis");
    // One step back was taken above, from 19 to 18, and these 18 lead to 0. On the way the
    // promotion, the castling and the en passant capture are all undone, so a piece wrongly
    // restored would show in the position.
    for (int step = 0; step < 18; ++step) {
        Tap("showPreviousMoveButton");
    }
    EXPECT_EQ(Position(), StartPosition);
    ChooseFromMenu("quit");

    StartQuickGame();
    PlayMoves("e2e4 e7e5 g1f3");
    WinOnlineGame();
    // The free analysis was used on the first game. 200 is exactly the price, so the balance falls
    // to 0 and returns to 200 when the analysis is interrupted.
    SetGold(200);
    Tap("analysisButton");
    // The popup has to be both current and initialized before it can be told to stop the analysis.
    WaitUntil([&] {
        return Get<UIManager>().CurrentPopup() == Results::AnalysisInProgressPopupViewModel::Tag &&
               Get<Results::AnalysisInProgressPopupViewModel>().IsInitialized();
    });
    EXPECT_EQ(Gold(), 0);
    Get<Results::AnalysisInProgressPopupViewModel>().RequestAnalysisInterrupted();
    EXPECT_EQ(Gold(), 200);
}

TEST_F(OnlineGames, AnAdComesBetweenTheEndAndTheResultWhichIsPaidAlready) {
    ConsentsToAds = true;
    StartRated();
    StartQuickGame();
    const int gold = Gold();
    DueForAnAd();

    Opponent().Surrender();
    Wait(Shop::Advertisement::BreakPanelTag);
    Screenshot("online_interstitial_break");
    // The reward is booked before the ad starts, so it does not depend on the ad being watched.
    // The same sum is checked again after the summary, where a second payment would show.
    EXPECT_EQ(Gold(), gold + 300);
    EXPECT_EQ(Xp(), 10);
    EXPECT_FALSE(IsShown("SummaryPopupView"));
    WatchAd();
    Wait("SummaryPopupView");
    Advance(3s);
    Screenshot("online_summary_win");
    EXPECT_EQ(Gold(), gold + 300);
    EXPECT_EQ(Stats().Stored.GamesPlayedWithoutInterstitialForAds.Value(), 0);
}

TEST_F(OnlineGames, TheFeeComesBackWhenTheGameIsAbandonedOrLostWithTheServer) {
    StartRated();
    // A first visit would be free. Marking the room as visited makes the very first game cost its
    // 200, so that there is a fee to give back.
    Get<Accounts::Prefs>().MarkRoomAsVisited("pawn");
    const int gold = Gold();
    StartQuickGame();
    EXPECT_EQ(Gold(), gold - 200);
    Opponent().Leave();
    WaitUntil([&] { return Screen().IsMatchCompleted(); }, "the abandoned game's end");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Xp(), 0);
    ChooseFromMenu("quit");
    Wait("roomsPager");

    // A backend that restarts forgets its running matches, and the archive never hears of this one.
    StartQuickGame();
    EXPECT_EQ(Gold(), gold - 200);
    PassTheMove();
    Server().Stop();
    WaitForText("playerClock/disconnectedText", "Disconnected");
    Server().Start();
    // The fee returns only after the app has given up asking the archive for the game, hence the
    // long wait. The match is never reported as completed on this path, unlike the abandoned one
    // above.
    WaitUntil([&] { return Gold() == gold; }, "the fee back", 2min);
    EXPECT_TRUE(Logged("Archived game max load attempts exceeded"));
    EXPECT_FALSE(Screen().IsMatchCompleted());
}

TEST_F(OnlineGames, AGameThatTheServerLosesEndsOnBothSidesAndCountsForNothing) {
    StartRated();
    Get<Accounts::Prefs>().MarkRoomAsVisited("pawn");
    const int gold = Gold();
    WaitForPeopleOnly("room_id");
    // The second app joins the same test server by its address.
    OtherPlayer other(*this, {"--backend", Server().Url().toString()});
    MeetInTheClassicRoom(other);
    EXPECT_EQ(Gold(), gold - 200);
    if (Text("turnText") == "Your turn") {
        Move("e2e4");
        other.Do("wait turnText Your turn");
        other.Do("move e7e5");
    } else {
        other.Do("wait turnText Your turn");
        other.Do("move e2e4");
        WaitForOwnTurn();
        Move("e7e5");
    }
    WaitForText("turnText", "Opponent's move");

    // A backend that restarts forgets its running matches, and the archive never hears of them.
    Server().Stop();
    WaitForText("playerClock/disconnectedText", "Disconnected");
    Server().Start();
    const QString notice =
        "The server lost this game. It counts for nothing, and any entry fee has been returned.";
    WaitForText("SimplePopupView/descriptionText", notice, 2min);
    // The fee has flown back into its header, and no coin lies over the notice.
    EXPECT_FALSE(Property("currencyFlight", "running").toBool());
    other.Do("wait SimplePopupView/descriptionText " + notice);
    Screenshot("online_game_lost");
    EXPECT_TRUE(Logged("Archived game max load attempts exceeded"));
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(IsShown("playerClock/disconnectedText"));
    EXPECT_FALSE(Screen().State().IsSurrenderButtonInteractable);

    Tap("SimplePopupView/acceptButton");
    Wait("roomsPager");
    other.Do("tap SimplePopupView/acceptButton");
    other.Do("wait room_pawn/playButton");
    // The other player's first game in the room came to nothing, so the next one is still free.
    other.Do("wait room_pawn/feeView Free");
    // The lost game leaves no trace in the count of games or in the rating, which stays at the
    // 1000 set by StartRated.
    EXPECT_EQ(Stats().GamesPlayedPerRoom("pawn"), 0);
    EXPECT_EQ(Stats().Stored.EloRating.Value(), 1000);
    EXPECT_EQ(Gold(), gold);

    // The rooms work as before: the next game is found and paid for.
    other.Do("tap room_pawn/playButton");
    Tap("room_pawn/playButton");
    WaitUntil([&] { return IsShown("turnText") && !Text("turnText").isEmpty(); }, "the next game", 90s);
    // This player's room was marked as visited, so the new game costs 200 again, although the lost
    // one did not count.
    EXPECT_EQ(Gold(), gold - 200);
}

TEST_F(OnlineGames, AfterACutTheBoardIsRebuiltAndAMissedEndComesFromTheArchive) {
    StartRated();
    StartQuickGame();
    const bool playsWhite = PlaysWhite();
    const int gold = Gold();
    PassTheMove();
    GoOffline();
    Tap("square_a2");
    Wait("ErrorPanelView");
    Screenshot("online_disconnected");
    // The opponent's move, made while the app is cut off. The player's answer after GoOnline is
    // possible only on a board that has caught up with it.
    PlayMoves(playsWhite ? "e7e5" : "g1f3");
    GoOnline();
    PlayMoves(playsWhite ? "g1f3" : "b8c6");

    GoOffline();
    // This time the opponent moves and also surrenders during the cut, so the app must learn both
    // the last move and the result afterwards. The position checked below contains that missed
    // move.
    PlayMoves(playsWhite ? "b8c6" : "f1b5");
    Opponent().Surrender();
    GoOnline();
    Wait("SummaryPopupView");
    EXPECT_EQ(Position(), playsWhite ? "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R"
                                     : "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R");
    EXPECT_EQ(Gold(), gold + 300);
    EXPECT_EQ(Stats().WinsPerRoom("pawn"), 1);
    EXPECT_EQ(Xp(), 10);
}

TEST_F(OnlineGames, AMateKeepsTheFewestMovesToMateOfTheRoom) {
    StartRated();
    StartQuickGame();
    const bool playsWhite = PlaysWhite();
    PlayMoves(playsWhite ? "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7" : "f2f3 e7e5 g2g4 d8h4");
    Wait("SummaryPopupView");
    // Counts the player's own moves and not half-moves: White's line has 7 half-moves and mates on
    // the 4th move, Black's has 4 and mates on the 2nd.
    EXPECT_EQ(Stats().MinMovesToMatePerRoom("pawn"), playsWhite ? 4 : 2);
    EXPECT_EQ(Stats().WinsPerRoom("pawn"), 1);
}

TEST_F(OnlineGames, TheNoConnectionNoticeGoesWithTheGame) {
    StartRated();
    StartQuickGame();
    PassTheMove();
    GoOffline();
    Tap("square_a2");
    Wait("ErrorPanelView");
    const Duration shown = Time.Now();
    ChooseFromMenu("quit");
    Tap("SimplePopupView/acceptButton");
    Wait("roomsPager");
    // Leaving must not wait for the lost connection to come back or time out.
    EXPECT_LT(Time.Now() - shown, 3s);
    EXPECT_FALSE(IsShown("ErrorPanelView"));
    // A notice could be out of view and still be held open by the manager, so both are asked.
    EXPECT_FALSE(Get<UIManager>().IsOpen("ErrorPanelView"));
    Screenshot("online_left_offline");
}

TEST_F(OnlineGames, AFallenFlagLosesAndQuittingIsCountedOnce) {
    StartRated();
    QStringList outcomes;
    QObject::connect(&Get<Online::QuickGameEvents>(), &Online::QuickGameEvents::GameEnded,
                     [&](auto outcome) { outcomes << EnumName(outcome); });
    StartQuickGame("pawn-bullet");
    // Both lines leave the player to move, White after two half-moves and Black after three, so it
    // is the player's clock that runs out.
    PlayMoves(PlaysWhite() ? "e2e4 e7e5" : "e2e4 e7e5 g1f3");
    Wait("SummaryPopupView", 2min);
    Tap("newGameButton");

    StartQuickGame();
    PlayMoves("e2e4 e7e5");
    ChooseFromMenu("quit");
    Tap("SimplePopupView/acceptButton");
    Wait("roomsPager");
    EXPECT_EQ(Opponent().Latest(Rts::Action::kCompleteGame).complete_game().final_save().result_genesis(),
              Wire::Game::SURRENDER);

    // The opponent gives up first, and the player leaves before any popup.
    StartQuickGame("pawn-rapid");
    const int gold = Gold();
    ChooseFromMenu("quit");
    Wait("SimplePopupView/acceptButton");
    Advance(1s);
    // The surrender arrives while the player's own question about quitting is still open.
    // Accepting it afterwards must not turn the win into a loss.
    Opponent().Surrender();
    WaitUntil([&] { return Screen().IsMatchCompleted(); });
    Tap("SimplePopupView/acceptButton");
    Wait("roomsPager");
    EXPECT_EQ(Gold(), gold + 300);
    // One word for each of the three games. An ending reported twice would add a fourth.
    EXPECT_EQ(outcomes.join(' '), "Lose Lose Win");
}

TEST_F(OnlineGames, GoingBackEndsTheSearchOrTheMatchThatWasFound) {
    StartRated();
    StartQuickGame();
    // Uses up the free first game, so a fee kept from the cancelled search would show in the
    // balance.
    WinOnlineGame();
    Tap("newGameButton");
    Wait("roomsPager");
    const Amount before = Balance();
    EnterRoom("pawn");
    Wait("GenericMatchmakingView");
    Tap("backButton");
    Wait("roomsPager");
    // The opponent now searches in the same room. If the cancelled search were still waiting
    // there, the two would be paired and the ticket would no longer be in progress.
    Opponent().Search({{"room_id", "pawn"}});
    EXPECT_EQ(Opponent().Ticket.Status, Online::Ticket::STATUS_IN_PROGRESS);
    EXPECT_EQ(Balance(), before);

    EnterRoom("pawn-rapid");
    PairWithOpponent({{"room_id", "pawn-rapid"}});
    Tap("GenericMatchmakingView/backButton");
    // Here the pair already exists, so going back has to end the match for the opponent too and
    // not merely stop a search.
    WaitUntil([&] { return Opponent().Latest(Rts::Action::kCompleteGame).has_complete_game(); },
              "the match to be left");
    Advance(5s);
    Tap("backButton");
    Wait("HomeView");
    Tap("onlineButton");
    WaitUntil([&] { return CanTap("room_pawn-rapid/playButton"); }, "the room last seen");
}

TEST_F(OnlineGames, WithoutAServerTheScreensOfferToTryAgain) {
    StartRated();
    OpenRooms();
    Server().Stop();
    EnterRoom("pawn");
    Wait("GenericMatchmakingView/retryButton", 3min);
    Screenshot("online_search_failed");
    Back();
    Advance(1s);
    // The back key does not close a failed search; only the button on the screen does.
    EXPECT_TRUE(CanTap("GenericMatchmakingView/retryButton"));
    Tap("GenericMatchmakingView/backButton");
    Wait("errorLayout", 3min);
    Screenshot("online_rooms_failed");
    Server().Start();
    Tap("retryButton");
    StartQuickGame();
}

TEST_F(OnlineGames, AFriendsGameIsFreeAndOnlyTheFriendCanCallItOff) {
    StartRated();
    WaitForPeopleOnly("invitation_token");
    const auto bob = Get<Accounts::UserRepository>().FromRawData(
        {Opponent().Player.UserId, Opponent().Player.GameId, "Bob", 1, "PL"});
    auto& context = Get<Online::OnlineGameContext>();
    auto& challenges = Get<Online::FriendChallenges>();
    const Amount before = Balance();

    context.StartFriendGame(bob, "first", {.Id = "pawn"});
    WaitForText("info", "Waiting for your friend");
    // Sent by hand in place of the friend's answer. The search ends with a message and, unlike
    // after a lost server, offers no second try.
    emit challenges.Rejected(bob->NakamaId());
    WaitForText("info", "can't play");
    Screenshot("online_friend_rejected");
    EXPECT_FALSE(IsShown("retryButton"));
    Tap("GenericMatchmakingView/backButton");
    Wait("HomeView");

    context.StartFriendGame(bob, "second", {.Id = "pawn"});
    WaitForText("info", "Waiting for your friend");
    // A refusal from anyone but the invited friend must be ignored, which shows in the meeting
    // that follows with the token "second".
    emit challenges.Rejected("somebody else");
    MeetOpponent({{"invitation_token", "second"}});
    EXPECT_EQ(Get<Accounts::Account>().OnlineStatus(), Online::OnlineSubstatus::Playing);
    WinOnlineGame();
    Tap("newGameButton");
    Wait("HomeView");
    EXPECT_EQ(Get<Accounts::Account>().OnlineStatus(), Online::OnlineSubstatus::Default);
    // Equal even after a win: a friend's game costs no fee, pays no reward and is left out of the
    // online games counted below.
    EXPECT_EQ(Balance(), before);
    EXPECT_EQ(Stats().GamesPlayedOnlineSum(), 0);
}

TEST_F(OnlineGames, TheBannerIsClearOfTheGameAndAWinAsksForARating) {
    Remote.erase("rate_app_first_time_interval");
    ConsentsToAds = true;
    StartRated();
    Stats().Stored.PlayerReturnsCount.Set(2);
    Stats().Stored.GamesPlayedForAds.Set(2);
    Advance(11min);
    StartQuickGame();
    Wait("bannerAd");
    Screenshot("online_game_banner");
    const QQuickItem& avatar = Item("playerAvatar");
    // Maps the avatar's lower left corner into the banner's coordinates, where 0 is the banner's
    // top edge. A negative y means the avatar ends above it: a corner 20 units higher gives -20.
    EXPECT_LT(avatar.mapToItem(&Item("bannerAd"), {0, avatar.height()}).y(), 0);

    WinOnlineGame();
    Tap("newGameButton");
    Wait("RateAppQuestionPopupView");
    Advance(2s);
    // The rooms are held back until the question about the rating is answered.
    EXPECT_FALSE(IsShown("roomsPager"));
    Tap("RateAppQuestionPopupView/denyButton");
    Wait("roomsPager");
}

TEST_F(OnlineGames, TheMatingPieceLeavesNoDotsBehind) {
    Start();
    StartQuickGame();
    PlayMoves(PlaysWhite() ? "e2e4 f7f6 d2d4 g7g5 d1h5" : "f2f3 e7e5 g2g4 d8h4");
    // The match can be over while the last piece is still moving, so the marks are read only when
    // the board is at rest too.
    WaitUntil([&] { return Screen().IsMatchCompleted() && Screen().Board().IsAtRest(); }, "the mate");
    QStringList marks;
    for (const Game::TilePaint& paint : Screen().Board().View().Board().Paints()) {
        marks << QFileInfo(paint.Image).baseName();
    }
    Screenshot("mate_on_the_online_board");
    for (const char* selection : {"start", "path", "path_capture"}) {
        EXPECT_FALSE(marks.contains(selection)) << selection;
    }
    // The mark that has to stay. It also proves that the list of marks was not simply empty.
    EXPECT_TRUE(marks.contains("check"));
}

/// The pictures of a currency flight in view, in the window's units, with the amounts apart.
struct FlightPictures {
    // Only amounts that are nearly full grown and clearly visible, the ones a player could be
    // reading.
    std::vector<QRectF> Amounts;
    // Everything that can be noticed, the amounts included.
    std::vector<QRectF> All;
};
FlightPictures PicturesOf(const QQuickItem& flight) {
    FlightPictures pictures;
    for (const QQuickItem* sprite : flight.childItems()) {
        for (const QQuickItem* part : sprite->childItems()) {
            const bool isAmount = part->inherits("QQuickText");
            // A text item tells what it shows by its text, any other part by its name. An empty
            // answer means there is nothing to see, and the part is left out.
            const QString shows = part->property(isAmount ? "text" : "name").toString();
            if (shows.isEmpty() || !part->isVisible() || sprite->opacity() < 0.3 || sprite->scale() < 0.3) {
                continue;
            }
            // Scene coordinates make areas from two different flights comparable.
            const QRectF area = part->mapRectToScene(part->boundingRect());
            pictures.All.push_back(area);
            // Stricter than the limits above: an amount at scale 0.5 is something others must not
            // cover, but its own readability is not yet tested.
            if (isAmount && sprite->scale() > 0.8 && sprite->opacity() > 0.6) {
                pictures.Amounts.push_back(area);
            }
        }
    }
    return pictures;
}

TEST_F(OnlineGames, TheGoldAndThePointsOfAWinGatherApart) {
    Start();
    StartQuickGame();
    PlayMoves(PlaysWhite() ? "e2e4 f7f6 d2d4 g7g5 d1h5" : "f2f3 e7e5 g2g4 d8h4");
    WaitUntil([&] { return Screen().IsMatchCompleted(); }, "the mate");
    const QQuickItem& gold = Item("currencyFlight");
    const QQuickItem& points = Item("rewardsFlight");
    WaitUntil([&] { return gold.property("running").toBool() && points.property("running").toBool(); },
              "both flights");
    int amountsSeen = 0;
    for (int frame = 0; gold.property("running").toBool() || points.property("running").toBool(); ++frame) {
        // The loop ends only when both flights have stopped, so this bounds it at 200 steps of 50
        // ms, which is 10 seconds.
        ASSERT_LT(frame, 200);
        if (frame == 5) {
            Screenshot("rewards_of_a_win");
        }
        const FlightPictures ofGold = PicturesOf(gold);
        const FlightPictures ofPoints = PicturesOf(points);
        // Checked both ways: the gold's amounts against every picture of the points, and the
        // points' amounts against every picture of the gold.
        for (const auto& [amounts, others] :
             {std::pair(ofGold.Amounts, ofPoints.All), {ofPoints.Amounts, ofGold.All}}) {
            amountsSeen += static_cast<int>(amounts.size());
            for (const QRectF& amount : amounts) {
                for (const QRectF& other : others) {
                    EXPECT_FALSE(amount.intersects(other)) << "frame " << frame;
                }
            }
        }
        Advance(50ms);
    }
    // Counted per frame, so one amount in view for 11 frames is enough. Without it the test would
    // pass if no amount ever grew to readable size.
    EXPECT_GT(amountsSeen, 10);
}

TEST_F(OnlineGames, ACheckIsMarkedAsSoonAsItIsTold) {
    Start();
    StartQuickGame();
    const auto marks = [&] {
        QStringList names;
        for (const Game::TilePaint& paint : Screen().Board().View().Board().Paints()) {
            names << QFileInfo(paint.Image).baseName();
        }
        return names;
    };
    using enum Online::Move::Step::StepType;
    Screen().OnMessageMoveDelegate({"", {{Jumps, {12, 28}}}});
    // Squares count from a1 = 0 along the ranks, so the move above is e2 to e4 (12 to 28) and this
    // marks e8 (60), the black king's square.
    Screen().OnMessageHighlightDelegate({.FieldIndexes = {60}});
    // No time passes between the messages and this line. If the piece had already landed, the
    // check below would not show that the mark comes before the landing.
    ASSERT_FALSE(Screen().Board().IsAtRest());
    EXPECT_TRUE(marks().contains("check"));
}

TEST_F(OnlineGames, TheBoardShowsMovesInOrderAndSurvivesNonsense) {
    StartRated();
    StartQuickGame();
    using enum Online::Move::Step::StepType;
    const auto show = [&](std::vector<Online::Move::Step> steps) {
        Screen().OnMessageMoveDelegate({"", std::move(steps)});
    };
    // All told while the first piece is still in the air.
    show({{Jumps, {12, 35}}});
    // Square 35 is d5, where the pawn from e2 was sent just above. The black queen from d8 takes
    // it there, which comes out right only if the steps are applied in the order they were told.
    show({{Capture, {35}}, {Jumps, {59, 35}}});
    // Square 30 is g4, which is empty. Nothing may move here, and the capture on the same square
    // in the next message must not keep the knight from going from g1 to f3.
    show({{Jumps, {30, 31}}});
    show({{Capture, {30}}, {Jumps, {6, 21}}});
    EXPECT_EQ(Position(), "rnb1kbnr/pppppppp/8/3q4/8/5N2/PPPP1PPP/RNBQKB1R");
    for (const char* effect :
         {"ClearAllPieces", "AddPiece", "MarkSelectedPiece", "MovePiece", "CapturePiece"}) {
        EXPECT_TRUE(Logged(QString("Buffered effect: ") + effect)) << effect;
    }
    // The whole sequence may raise exactly one problem, although two of its messages name the
    // empty g4.
    EXPECT_EQ(TakeProblems().size(), 1);
}

} // namespace
} // namespace Chess::Testing

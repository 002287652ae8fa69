/*
 * Plays the timed events and the blitz tournament through the running game, by tapping named items
 * and moving a clock that the tests control. The fixture sets the starting time and clears the
 * remote settings for events; a test that needs settings of its own for them puts them in before
 * it starts or restarts the game. After that a test sets the balance, joins an event from the home
 * screen, plays games against a test opponent and compares texts, gold, reported events and the
 * tournament's own state. Waits come before the checks because boards, chests and popups follow
 * one another in game time.
 */
#include "account/storage/prefs.h"
#include "account/wallet/wallet.h"
#include "core/config/app_config.h"
#include "journey_support/online_journey.h"
#include "liveops/blitz_tournament/widgets/tournament_widgets.h"
#include "liveops/hosts/rooms_events_view_model.h"
#include "liveops/schedule/live_ops_repository.h"
#include "liveops/vadove_zadire/vadove_zadire_prize_popup_view_model.h"
#include "liveops/vadove_zadire/vadove_zadire_tournament.h"
#include "liveops/voruzo_rira/voruzo_rira_prize_popup_view_model.h"
#include "liveops/voruzo_rira/voruzo_rira_tournament.h"
#include "liveops/weekly/event_popups.h"
#include "support/device_zone.h"
#include "ui/framework/errors/wrong_api_view_models.h"
#include "ui/framework/home/developer_actions.h"
#include "ui/framework/home/home_context.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <ranges>
#include <span>

namespace Chess::Testing {
namespace {

using namespace LiveOps;
using Accounts::Amount;

const QString RaceBoard = "VoruzoRiraPrizePopupView";
const QString IslandBoard = "VadoveZadirePrizePopupView";
const QString RetryPopup = "VadoveZadireRetryPopupView";

// Its constructor runs before each test's Start, so the game first sees the clock and the settings
// as they are left here.
struct LiveOpsJourney : OnlineJourney {
    LiveOpsJourney() {
        // A Wednesday, far from the midnight at which the events start anew.
        Time.SetUtcNow(UtcTime(Duration(QDateTime({2025, 3, 12}, {12, 0}).toMSecsSinceEpoch())));
        // Without this key the game still offers the race and the islands, whereas a value of "{}"
        // gives none; the test of the developer actions relies on both.
        Remote.erase("live_ops_events_v3");
        Remote.erase("tournament_data");
        Remote["special_offer_enabled"] = false;
    }

    Amount Balance() { return Get<Accounts::Wallet>().Balance(); }
    int Gold() { return Balance().Gold; }
    // Books the difference to the present balance as one transaction: 1999 wanted with 5000 in
    // hand gives a change of -3001. The game must be running, since the wallet is asked for it.
    void SetBalance(Amount amount) {
        const Amount change{amount.Gold - Gold(), amount.Energy - Balance().Energy};
        Get<Accounts::Wallet>().CreateTransaction(change, true).Commit();
    }
    qsizetype Reported(const QString& event) { return Fakes.Analytics.Events.count(event); }

    // Null when no event of the kind is on, so a caller may use the result unchecked only while
    // its event runs.
    template <class T>
    std::shared_ptr<T> Current() {
        return Await(Get<LiveOpsRepository>().GetCurrentLiveOpsTournamentAsync<T>());
    }

    // The button is looked up within its popup, and the wait keeps the next tap from meeting a
    // popup that is still on its way out.
    void Close(const QString& popup) {
        Tap(popup + "/closeButton");
        WaitGone(popup);
    }
    // Works only for an event not yet joined; after that the button leads straight to the board,
    // with no joinButton between.
    void Join(const QString& button, const QString& board) {
        Tap(button);
        Tap("joinButton");
        Wait(board);
    }
    /// From an event's board into a game.
    void PlayEventGame() {
        // Returns with the game under way; the caller then ends it as a win, a draw or a loss.
        Tap("eventPlayButton");
        MeetOpponent({{"room_id", "pawn-blitz"}});
    }
    /// The chest opens, and the popup closes by itself.
    int GoldFromChest(const QString& board, const QString& picture) {
        Wait(board);
        // Read before the chest is awaited and compared once the board has gone, so that the
        // payment falls between the two readings.
        const int before = Gold();
        Wait("openingChest");
        WaitUntil([&] { return Property("openingChest", "name") == picture; }, "the chest to open");
        Screenshot(board + "_chest");
        WaitGone(board);
        return Gold() - before;
    }

    /// Where the player's pawn on the islands stands, step by step, until it has surely come to rest.
    std::vector<QPointF> PlayerPawnTrack() {
        std::vector<QPointF> track;
        // Sixty samples 20 ms apart cover 1.2 s. The first is taken before any time passes, so the
        // track begins where the pawn stood at the call.
        for (int step = 0; step < 60; ++step) {
            track.emplace_back(Property("playerPawn", "x").toReal(), Property("playerPawn", "y").toReal());
            Advance(20ms);
        }
        return track;
    }

    void EnterBlitz() {
        Tap("blitzTournamentButton");
        Tap("participateButton");
        // The ladder comes only once the slots are full, so this wait spans the whole search for
        // players.
        Wait("FakeTournamentLadderView");
    }
    void PlayBlitzGame() {
        Tap("FakeTournamentLadderView/playButton");
        MeetOpponent({{"room_id", "pawn-blitz"}});
    }
};

TEST_F(LiveOpsJourney, TheMenuShowsTheEventsInTheirOrderOnEveryDayOfAWeek) {
    Start();
    Screenshot("menu");
    // Eight rounds, 25 hours apart, move the hour along with the day: from Wednesday 12:00 UTC
    // over Thursday 13:00 to about 19:00 on the next Wednesday.
    for (int day = 0; day <= 7; ++day) {
        SCOPED_TRACE(day);
        std::vector<qreal> tops;
        for (const char* button : {"blitzTournamentButton", "raceButton", "islandsButton"}) {
            Wait(button);
            Advance(100ms);
            // Scene coordinates make the three comparable whatever their parents are. They grow
            // downwards, so a smaller value stands higher in the menu.
            tops.push_back(Item(button).mapToScene({}).y());
        }
        EXPECT_TRUE(tops[0] < tops[1] && tops[1] < tops[2]);
        Restart(25h);
    }
}

// Two races may overlap where one schedule gives way to the next. The rooms show one button of a kind, as
// the menu does: a second would be the first one's view model again, its tournament handed over for nothing,
// and would take the corner of the islands' button.
TEST_F(LiveOpsJourney, OverlappingEventsOfAKindShowOneButtonOverTheRooms) {
    Json events = Json::array();
    // The races start six hours apart and end together, so by noon on Wednesday both are running,
    // beside the islands.
    for (const auto& [type, start] :
         {std::pair{"voruzo_rira", "Wed 00:00"}, std::pair{"voruzo_rira", "Wed 06:00"},
          std::pair{"vadove_zadire", "Wed 00:00"}}) {
        // The type is a plain character pointer here. Comparing it through std::string compares
        // the text; two bare pointers would be compared by address.
        const std::string reward =
            type == std::string("voruzo_rira") ? "reward_voruzo_rira_place_" : "reward_vadove_zadire_";
        events.push_back({{"start_at", start},
                          {"end_at", "Thu 00:00"},
                          {"type", type},
                          {"rewards", {reward + "1", reward + "2", reward + "3"}}});
    }
    Remote["live_ops_events_v3"] = Json{{"version", 1}, {"events", events}}.dump();
    Start();
    OpenRooms();
    Wait("islandsButton");
    Advance(1s);
    Screenshot("rooms_overlapping_events");
    // The whole list is compared, so a second race button fails the test, and so does a change of
    // order.
    EXPECT_EQ(Get<RoomsEventsViewModel>().State().Buttons,
              QStringList({"VoruzoRiraButtonView", "VadoveZadireButtonView"}));
}

TEST_F(LiveOpsJourney, WhereTheClocksGoForwardAtMidnightTheDaysRaceEndsAtThatMidnight) {
    // The zone and the local time are in place before Start, so the game never sees the fixture's
    // Wednesday.
    const DeviceZone zone("America/Santiago");
    Time.SetUtcNow(zone.At({2025, 9, 6}, {13, 0}));
    Start();
    Tap("raceButton");
    Wait("VoruzoRiraJoinPopupView/timeLeft");
    // Eleven hours until Sunday's first moment, 01:00; not a week more.
    EXPECT_TRUE(Text("VoruzoRiraJoinPopupView/timeLeft").startsWith("10h 59m"))
        << Text("VoruzoRiraJoinPopupView/timeLeft").toStdString();
    Screenshot("race_join_at_a_clock_change");
}

TEST_F(LiveOpsJourney, TheRaceSurvivesARestartAndTheRivalsMoveOnUntilItIsOver) {
    Start();
    // Looks the item up anew at each call and measures the middle of the number in the scene, so a
    // shift of any parent shows too.
    const auto goldMiddle = [&] {
        QQuickItem& count = Item("goldHeader/balanceText");
        return count.mapToScene({count.width() / 2, 0}).x();
    };
    const qreal tappableGoldMiddle = goldMiddle();
    Tap("raceButton");
    Wait("VoruzoRiraJoinPopupView/timeLeft");
    EXPECT_FALSE(IsShown("VoruzoRiraJoinPopupView/timerCaption"));
    // The header's plus fades while the popup covers it; its number stays where it was.
    EXPECT_FALSE(CanTap("goldHeader"));
    EXPECT_EQ(Item("goldHeader").findChild<QQuickItem*>("addIcon")->opacity(), 0);
    // An exact comparison: the fading plus must not move the number by even a fraction of a pixel.
    EXPECT_EQ(goldMiddle(), tappableGoldMiddle);
    Screenshot("race_join");
    Tap("joinButton");
    Wait(RaceBoard);
    EXPECT_EQ(Text(RaceBoard + "/titleText"), "Win 5 games before your rivals do!");
    EXPECT_EQ(Reported("voruzo_rira_join"), 1);
    EXPECT_EQ(Get<StatsStorage>().VoruzoRiraTournamentJoinedCounter.Value(), 1);

    // The game is closed for half an hour, and the race must still be joined afterwards: the
    // button is tapped and the board's chest is there without another joinButton.
    Restart(30min);
    Tap("raceButton");
    Advance(3s);
    Tap("prizeChest_2");
    WaitForText("prizeBubble", "2000");
    Screenshot("race_board");
    WaitGone("prizeBubble");
    // The player has played no game, so progress above zero can only be a rival's.
    EXPECT_TRUE(std::ranges::any_of(Current<VoruzoRiraTournament>()->GetPlayers(),
                                    [](const auto& racer) { return racer.Current.Progress > 0; }));

    // It is now about 20:30 UTC on the same Wednesday. The button still opens the board, but no
    // game can be started from it, and closing the board takes the button away.
    Restart(8h);
    Tap("raceButton");
    Advance(5s);
    EXPECT_FALSE(CanTap("eventPlayButton"));
    Close(RaceBoard);
    WaitGone("raceButton");
}

// A board's view can outlive its closing, as on a change of scene, and call in when its pawns come to rest.
TEST_F(LiveOpsJourney, AClosedBoardIgnoresTheCallsOfAViewThatOutlivesIt) {
    Start();
    Join("raceButton", RaceBoard);
    Close(RaceBoard);
    // Taken after the closing, so that a payment caused by the late calls below would show.
    const Amount before = Balance();
    auto& board = Get<VoruzoRiraPrizePopupViewModel>();
    board.RequestCheckRewards();
    board.RequestClaimRewards();
    board.RequestPlay();
    board.RequestClose();
    // Gives anything the calls might have set off the time to happen before the balance and the
    // screen are checked.
    Advance(2s);
    EXPECT_EQ(Balance(), before);
    Wait("HomeView");
    // The race must still be there and open as usual: the ignored calls may not have used it up.
    Tap("raceButton");
    Wait(RaceBoard);
}

TEST_F(LiveOpsJourney, FiveWinsFirstOpenTheGoldChestAndPayOnce) {
    Start();
    // Enough for the fees of five games, so that no currency offer comes between the board and a
    // game.
    SetBalance({5000, 50});
    Join("raceButton", RaceBoard);
    for (int win = 1; win <= 5; ++win) {
        PlayEventGame();
        WinOnlineGame();
        Tap("newGameButton");
        Wait("flyingPoint");
    }
    // Closed before the chest, the prize waits on the button.
    Close(RaceBoard);
    Wait("rewardsIndicator");
    Screenshot("rooms");
    // The gift punches on and on, with no rest between beats.
    int punching = 0;
    // Fourteen samples 250 ms apart watch 3.5 s. At least twelve must find the gift enlarged,
    // which leaves two for moments when the scale passes through its resting size.
    for (int sample = 0; sample < 14; ++sample) {
        Advance(250ms);
        punching += Property("rewardsIndicator", "scale").toDouble() > 1.01 ? 1 : 0;
    }
    EXPECT_GE(punching, 12);
    Tap("raceButton");
    EXPECT_EQ(GoldFromChest(RaceBoard, "icons/chest_gold_open"), 3000);
    WaitGone("raceButton");

    const int gold = Gold();
    // Shows the finished race to the popups once more. Ten seconds would be ample for another
    // chest, yet the gold must stay the same.
    Get<EventPopups>().Open(Current<VoruzoRiraTournament>());
    Advance(10s);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Reported("voruzo_rira_score_point"), 5);
    EXPECT_EQ(Reported("voruzo_rira_1st_place"), 1);
    // The islands were never joined, so wins in the race may not count for them.
    EXPECT_EQ(Reported("vadove_zadire_score_point"), 0);
}

TEST_F(LiveOpsJourney, FiveWinsOrDrawsReachTheLastIslandAndPayTheShare) {
    Start();
    SetBalance({5000, 50});
    Tap("islandsButton");
    Screenshot("islands_join");
    Tap("joinButton");
    Wait("playerPawn");
    EXPECT_EQ(Text(IslandBoard + "/titleText"), "Win or draw 5 in a row to share the treasure!");
    Screenshot("islands_start");
    for (int game = 1; game <= 5; ++game) {
        PlayEventGame();
        // Games 2 and 4 are drawn and 1, 3 and 5 won, so a draw must carry the pawn on just as a
        // win does.
        game % 2 == 0 ? DrawOnlineGame() : WinOnlineGame();
        Tap("newGameButton");
        Wait(IslandBoard);
        if (game == 1) {
            // The pawn glides straight to the next island.
            const std::vector<QPointF> track = PlayerPawnTrack();
            const QPointF way = track.back() - track.front();
            const qreal length = std::hypot(way.x(), way.y());
            // Proves that the glide was caught. A pawn at rest would leave next to no distance,
            // and the check for a straight line would mean nothing.
            EXPECT_GT(length, 50);
            qreal aside = 0;
            for (const QPointF& point : track) {
                // The cross product divided by the length of the way is the point's distance from
                // the straight line. For a way of (100, 0) and a point at (50, 1.5) it is |50 * 0
                // - 1.5 * 100| / 100 = 1.5, within the limit of 2.
                const QPointF gone = point - track.front();
                aside = std::max(aside, std::abs(gone.x() * way.y() - gone.y() * way.x()) / length);
            }
            EXPECT_LT(aside, 2);
        }
        if (game == 2) {
            Advance(2s);
            Screenshot("islands_board");
        }
    }
    // Read before the chest, because the event leaves the menu once its prize is paid.
    const auto players = Current<VadoveZadireTournament>()->GetPlayers();
    const auto playersLeft = std::ranges::count(players, false, &IslandPlayerProgress::IsEliminated);
    // Each of these divides 16000 evenly, into shares of 3200, 4000 or 8000, so the product below
    // is exact. Three players would get 5333 each and make 15999.
    EXPECT_THAT(playersLeft, testing::AnyOf(5, 4, 2));
    EXPECT_EQ(GoldFromChest(IslandBoard, "icons/chest_gold_open") * playersLeft, 16000);
    WaitGone("islandsButton");
    EXPECT_EQ(Reported("vadove_zadire_completion"), 1);
}

TEST_F(LiveOpsJourney, AWinInBothEventsShowsBothBoardsAndALossCostsGoldOrTheIslands) {
    Start();
    SetBalance({5000, 50});
    Join("raceButton", RaceBoard);
    // Joined and then closed, the race stays on in the background, so the game played from the
    // islands' board counts for both events.
    Close(RaceBoard);
    Join("islandsButton", IslandBoard);
    PlayEventGame();
    WinOnlineGame();
    Tap("newGameButton");
    // The boards come one after the other, the race's first; the islands' is awaited only after
    // this one is closed.
    Close(RaceBoard);
    Wait(IslandBoard);

    PlayEventGame();
    LoseOnlineGame();
    Tap("newGameButton");
    WaitForText("playAgainButton/goldPrice", "2000");
    Screenshot("islands_retry");
    // One gold short of the price, so the tap must lead to the offer, and the question of the
    // retry must still be there afterwards.
    SetBalance({1999, 50});
    Tap("playAgainButton");
    Close("CurrencyOfferPopupView");
    SetBalance({3000, 50});
    Tap("playAgainButton");
    Wait(IslandBoard);
    // 3000 less the 2000 for the retry.
    EXPECT_EQ(Gold(), 1000);
    // The place won by the first game is kept: the retry neither advances the player nor sends
    // them back.
    EXPECT_EQ(Current<VadoveZadireTournament>()->GetCurrentPlace(), 1);

    // A game that is never finished is lost too.
    PlayEventGame();
    // Quits in the middle of the game; the next start asks about a retry, and closing that
    // question gives the islands up.
    Restart();
    Close(RetryPopup);
    Restart();
    // Awaited first because the check below looks for things that are absent, which a menu still
    // loading would pass as well.
    Wait("raceButton");
    EXPECT_FALSE(IsShown(RetryPopup) || IsShown("islandsButton"));
}

TEST_F(LiveOpsJourney, ABoardAllowsNoGameWithoutItsRoomOrItsFee) {
    Start();
    // Stopped before the board opens, so that its request for the rooms has to fail.
    Server().Stop();
    // Playable from the first, until the rooms can't be asked for.
    auto& board = Get<VadoveZadirePrizePopupViewModel>();
    QList<bool> playable;
    // Notes the play button's state at each change, to catch the playable moment before the
    // failure, which a look at the end would miss.
    const auto watch = QObject::connect(&board, &ViewModelBase::OnStateChanged, [&] {
        playable.append(board.StateForView().toMap()["IsPlayButtonInteractable"].toBool());
    });
    Join("islandsButton", IslandBoard);
    Wait("ErrorPanelView", 2min);
    EXPECT_FALSE(Property("eventPlayButton", "enabled").toBool());
    // Exactly two changes in this order; a further one, even with the same value, fails the test.
    EXPECT_EQ(playable, QList<bool>({true, false}));
    // The lambda refers to local variables of this test, so it must not be called after they are
    // gone.
    QObject::disconnect(watch);
    Close(IslandBoard);

    Server().Start();
    Get<Accounts::Prefs>().MarkRoomAsVisited("pawn-blitz");
    // With the server back, only the empty wallet stands in the way of a game.
    SetBalance({0, 0});
    Tap("islandsButton");
    Tap("eventPlayButton");
    Close("CurrencyOfferPopupView");
    Wait(IslandBoard);
    EXPECT_EQ(Reported("vadove_zadire_game_start"), 0);
}

// The board hands a shortage over to an offer: the race's board stays closed after it, the islands' comes
// back. Either way, once the popups have gone, the headers show their plus again and open the shop.
TEST_F(LiveOpsJourney, AfterEitherBoardsOfferTheCurrencyHeadersOpenTheShopAgain) {
    Start();
    Get<Accounts::Prefs>().MarkRoomAsVisited("pawn-blitz");

    // Energy enough but no gold; the islands below get the opposite case, so both kinds of
    // shortage are covered.
    SetBalance({0, 50});
    Join("raceButton", RaceBoard);
    Tap("eventPlayButton");
    Wait("CurrencyOfferPopupView");
    Screenshot("race_offer");
    Close("CurrencyOfferPopupView");
    EXPECT_FALSE(IsShown(RaceBoard));
    // Leaves the menu and comes back, so the headers must be free after a change of tabs too.
    Tap("friendsTab");
    Tap("menuTab");
    ExpectCurrencyHeadersFree();
    Screenshot("race_offer_closed");
    Tap("goldHeader");
    Wait("chess_gold_big_pack/buyButton");

    Tap("menuTab");
    SetBalance({5000, 0});
    Join("islandsButton", IslandBoard);
    Tap("eventPlayButton");
    Close("CurrencyOfferPopupView");
    Close(IslandBoard);
    ExpectCurrencyHeadersFree();
    Tap("energyHeader");
    Wait("chess_energy_big_pack/buyButton");
}

TEST_F(LiveOpsJourney, TheBlitzEntryIsTakenOnceTheSlotsAreFullAndThreeWinsCrownTheChampion) {
    Start();
    // One gold below the entry fee of 500.
    SetBalance({499, 50});
    Tap("blitzTournamentButton");
    Screenshot("blitz_panel");
    Tap("participateButton");
    Close("CurrencyOfferPopupView");

    SetBalance({1000, 50});
    Tap("blitzTournamentButton");
    Tap("participateButton");
    Wait("searching");
    Advance(1500ms);
    Screenshot("blitz_collecting");
    // Backs out while players are still being collected. The ten seconds after it show that the
    // abandoned search doesn't go on to take the fee.
    Tap("backButton");
    Wait("HomeView");
    Advance(10s);
    EXPECT_EQ(Balance(), (Amount{1000, 50}));

    Tap("blitzTournamentButton");
    Tap("participateButton");
    // Looks every 10 ms, for at most 6 s, so that the samples below begin within a step of the
    // text's appearance and catch the start of the shake.
    for (int step = 0; step < 600 && !IsShown("totalBidText"); ++step) {
        Advance(10ms);
    }
    // The logo shakes sideways as hard at the end of its second as at the start.
    std::vector<qreal> shake;
    // 110 samples cover 1.1 s, a little more than the shake's second, so the last one gives the
    // logo's resting place.
    for (int step = 0; step < 110; ++step) {
        shake.push_back(Property("tournamentLogo", "x").toReal());
        Advance(10ms);
    }
    const qreal rest = shake.back();
    // The farthest distance from rest among samples from up to, but not including, to; (65, 95)
    // looks at 0.65 s to 0.94 s.
    const auto farthest = [&](int from, int to) {
        return std::ranges::max(std::span(shake).subspan(from, to - from) |
                                std::views::transform([&](qreal x) { return std::abs(x - rest); }));
    };
    EXPECT_GT(farthest(0, 30), 15);
    EXPECT_GT(farthest(65, 95), 15);
    WaitForText("totalBidText", "2400");
    EXPECT_FALSE(IsShown("searching"));
    // The slots are full, but the fee is still untouched; by the time the ladder shows, 500 gold
    // and 10 energy are gone.
    EXPECT_EQ(Gold(), 1000);
    Screenshot("blitz_collected");
    Wait("FakeTournamentLadderView");
    EXPECT_EQ(Balance(), (Amount{500, 40}));

    int gold = Gold();
    for (const int prize : {100, 300, 2000}) {
        // The last stage, told by its prize of 2000, has a summary popup of its own, and the taps
        // and waits need the right name.
        const QString popup =
            prize == 2000 ? "SummaryFinalTournamentPopupView" : "SummaryTournamentPopupView";
        Screenshot(Format("blitz_ladder_{}", prize));
        PlayBlitzGame();
        // A draw counts as a win.
        prize == 300 ? DrawOnlineGame(popup) : WinOnlineGame(popup);
        WaitForText("rewardText", QString::number(prize));
        Advance(4s);
        Screenshot(Format("blitz_summary_{}", prize));
        Tap("newGameButton");
        Wait("FakeTournamentLadderView");
        // Adds the prize to the expected gold as it compares: 600, 900, then 2900. The ladder's
        // games must therefore cost no gold of their own.
        EXPECT_EQ(Gold(), gold += prize);
    }
    WaitForText("statusText", "champion");
    Wait("champion/youTag");
    Screenshot("blitz_champion");
    // The entry was tapped three times, but the first lacked gold and the second was abandoned, so
    // one join is reported.
    EXPECT_EQ(Reported("fake_tournament_join"), 1);
    EXPECT_EQ(Reported("fake_tournament_game_start"), 3);
    for (const QString stage : {"1", "2", "3"}) {
        EXPECT_EQ(Reported("fake_tournament_win_game_" + stage), 1) << stage.toStdString();
    }
}

TEST_F(LiveOpsJourney, ALossAndAnIdleMinuteEachEndTheBlitzTournament) {
    Start();
    SetBalance({2000, 50});
    // Joined through the tournament itself, without its board, only to show below that a loss in
    // the blitz doesn't count as one on the islands.
    Current<VadoveZadireTournament>()->JoinTournament();
    EnterBlitz();
    PlayBlitzGame();
    LoseOnlineGame("SummaryTournamentPopupView");
    Tap("newGameButton");
    WaitForText("statusText", "You are out");
    Screenshot("blitz_lost");
    EXPECT_EQ(Reported("fake_tournament_win_game_1"), 0);
    EXPECT_FALSE(Current<VadoveZadireTournament>()->IsLost());

    Tap("playAgainButton");
    // With eleven seconds left the clock doesn't glow yet. The question about leaving is opened
    // and dismissed meanwhile, and the countdown must still run out after it.
    WaitForText("joinGameTimer", "00:11", 2min);
    EXPECT_FALSE(IsShown("clockGlow"));
    Tap("backButton");
    Tap("keepPlayingButton");
    Wait("clockGlow");
    Wait("TournamentTimeIsUpPopupView");
    // While the popup is up no game can be started; playing again is offered only after it is
    // answered.
    EXPECT_FALSE(IsShown("playButton") || IsShown("playAgainButton"));
    Screenshot("blitz_time_is_up");
    Tap("okButton");
    Wait("playAgainButton");
    Tap("backButton");
    Wait("HomeView");
    // Two entries at 500 each out of 2000; neither the loss nor the idle end pays anything back.
    EXPECT_EQ(Gold(), 1000);
}

TEST_F(LiveOpsJourney, TheLaddersCountdownStartsAfreshAfterAFailedStartAndAfterBackingOut) {
    Start();
    SetBalance({500, 10});
    EnterBlitz();
    // Brings the countdown far below 58 seconds, so the 00:58 awaited after the failed start can
    // only come from a fresh one.
    Advance(30s);
    Server().Stop();
    Tap("playButton");
    Wait("ErrorPanelView", 2min);
    WaitForText("joinGameTimer", "00:58");

    Server().Start();
    Tap("playButton");
    Tap("GenericMatchmakingView/backButton");
    WaitForText("joinGameTimer", "00:58");
    // The back key on the ladder asks first; it takes quitButton to leave for the home screen.
    Back();
    Tap("quitButton");
    Wait("HomeView");
}

TEST_F(LiveOpsJourney, OnlyAWonBlitzGameAsksForARating) {
    Remote.erase("rate_app_first_time_interval");
    Start();
    // The first question waits some minutes after the first start.
    Advance(11min);
    SetBalance({500, 10});
    EnterBlitz();
    PlayBlitzGame();
    // The draw carries the player to the next stage but must not bring the question; only the win
    // after it does.
    DrawOnlineGame("SummaryTournamentPopupView");
    Tap("newGameButton");
    Wait("FakeTournamentLadderView");
    EXPECT_FALSE(IsShown("RateAppQuestionPopupView"));

    PlayBlitzGame();
    WinOnlineGame("SummaryTournamentPopupView");
    Tap("newGameButton");
    Wait("RateAppQuestionPopupView");
    Screenshot("blitz_rate_question");
    // The question takes the ladder's place, and the ladder returns once it is answered.
    EXPECT_FALSE(IsShown("FakeTournamentLadderView"));
    Tap("RateAppQuestionPopupView/denyButton");
    Wait("FakeTournamentLadderView");
    // The win is reported as the second stage, since the draw before it had passed the first.
    EXPECT_EQ(Reported("fake_tournament_win_game_2"), 1);
}

TEST_F(LiveOpsJourney, AnOutdatedGameIsToldSoOnTheLadderAndMayTryAgain) {
    Start();
    SetBalance({500, 10});
    EnterBlitz();
    // Raised only after the ladder is reached, so that the start of a game is what meets the
    // higher minimum.
    Get<AppConfig>().RcOverride["online_min_api_client_version"] = "99.0.0";
    Advance(45s);
    Tap("playButton");
    Wait(WrongApiDialogViewModel::Tag);
    Screenshot("blitz_wrong_api");
    // The countdown starts afresh.
    EXPECT_GT(Text("joinGameTimer"), "00:20");
    EXPECT_TRUE(IsShown("playButton"));
    EXPECT_FALSE(IsShown("GenericMatchmakingView"));
    EXPECT_EQ(Balance(), (Amount{0, 0}));
}

TEST_F(LiveOpsJourney, TheDeveloperActionsMoveTheCurrentEventsOnAndLeaveAbsentOnesAlone) {
    // Finds an action by name and gives it a second to take effect. ASSERT_NE leaves only this
    // lambda when the name is unknown, not the test, and needs it to return nothing.
    const auto run = [this](const QString& name) {
        const auto& actions = Get<DeveloperActions>().All();
        const auto action = std::ranges::find_if(actions, [&](const auto& one) { return one.Name == name; });
        ASSERT_NE(action, actions.end()) << name.toStdString();
        action->Run();
        Advance(1s);
    };
    const QStringList names = {"VoruzoRiraAdvance", "VadoveZadireAdvance", "VadoveZadireLose"};
    Remote["live_ops_events_v3"] = "{}";
    Start();
    // With no event on, the actions must simply do nothing.
    for (const QString& name : names) {
        run(name);
    }
    EXPECT_EQ(Current<VoruzoRiraTournament>(), nullptr);

    Remote.erase("live_ops_events_v3");
    // The settings changed while the game was running; the restart brings the events back.
    Restart();
    Current<VoruzoRiraTournament>()->JoinTournament();
    Current<VadoveZadireTournament>()->JoinTournament();
    const auto progress = [&] {
        const auto racers = Current<VoruzoRiraTournament>()->GetPlayers();
        return std::ranges::count_if(racers, [](const auto& racer) { return racer.Current.Progress > 0; });
    };
    EXPECT_EQ(progress(), 0);
    run("VoruzoRiraAdvance");
    // Rivals may have moved as well, so the count has only a lower bound, while the player must
    // stand at exactly 1.
    EXPECT_GE(progress(), 1);
    EXPECT_TRUE(std::ranges::any_of(Current<VoruzoRiraTournament>()->GetPlayers(), [](const auto& racer) {
        return racer.IsPlayer && racer.Current.Progress == 1;
    }));

    const int place = Current<VadoveZadireTournament>()->GetCurrentPlace();
    run("VadoveZadireAdvance");
    EXPECT_EQ(Current<VadoveZadireTournament>()->GetCurrentPlace(), place + 1);
    EXPECT_FALSE(Current<VadoveZadireTournament>()->IsLost());
    run("VadoveZadireLose");
    EXPECT_TRUE(Current<VadoveZadireTournament>()->IsLost());
}

TEST_F(LiveOpsJourney, AnAnnouncedBlitzTournamentOpensWithAFreeEntryAndGoesAtItsEnd) {
    // Writes a moment from the test's clock as UTC text: two minutes after 12:00 it is
    // 2025-03-12T12:02:00Z.
    const auto inMinutes = [&](int minutes) {
        const qint64 time = (Time.UtcNow() + std::chrono::minutes(minutes)).time_since_epoch().count();
        return QDateTime::fromMSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODate);
    };
    Remote["tournament_data"] = ToText({{"enabled", true},
                                        {"minSupportedVersion", "1.0.0"},
                                        {"startDateTime", inMinutes(2)},
                                        {"endDateTime", inMinutes(4)},
                                        {"entryFee", 500},
                                        {"freeEntries", 1},
                                        {"rewards", {1, 2, 3}}});
    Start();
    // Nothing to pay with, so only the free entry can open the ladder.
    SetBalance({0, 0});
    Tap("blitzTournamentButton");
    WaitForText("timerCaption", "Starts in");
    EXPECT_FALSE(IsShown("freeSign"));
    Wait("freeSign", 2min);
    Tap("participateButton");
    Wait("FakeTournamentLadderView");
    EXPECT_FALSE(Get<TournamentLogicManager>().IsTournamentEntryFree());
    // A free entry isn't reported as a join, unlike a paid one.
    EXPECT_EQ(Reported("fake_tournament_join"), 0);

    // Goes home without the question about leaving. The single free entry is spent, so the panel
    // now names the fee.
    Get<HomeContext>().OpenMenuHomeScreen();
    Tap("blitzTournamentButton");
    WaitForText("participateButton/goldPrice", "500");
    // At the announced end the open panel must close by itself and its button leave the menu.
    WaitGone("TournamentPanelView", 3min);
    WaitGone("blitzTournamentButton");
}

TEST_F(LiveOpsJourney, TheBlitzWidgetsWorkOnAnyScreen) {
    Start();
    int answers = 0;
    const TournamentNoticeDialog::Request request{[&] { ++answers; }};
    // The third value is the running total: keepPlayingButton leaves it at 0, quitButton makes it
    // 1, and closing the other dialog makes it 2, so that closing counts as an answer.
    const std::vector<std::tuple<QString, QString, int>> cases = {
        {TournamentExitDialog::Tag, "keepPlayingButton", 0},
        {TournamentExitDialog::Tag, "quitButton", 1},
        {TournamentTimeIsUpDialog::Tag, "closeButton", 2}};
    for (const auto& [dialog, button, answersSoFar] : cases) {
        Get<DialogManager>().Attach(dialog, request);
        Wait(button);
        Screenshot(dialog);
        Tap(button);
        WaitGone(dialog);
        EXPECT_EQ(answers, answersSoFar);
    }
    for (const QString dialog : {"TournamentEntryDialog", "UpcomingTournamentDialog"}) {
        Open("dialog", dialog);
        WaitForText("prize_3", "2000");
        Screenshot(dialog);
        // The price belongs to the entry dialog alone; the upcoming one must not show it.
        EXPECT_EQ(IsShown("participateButton/goldPrice"), dialog == "TournamentEntryDialog");
        Close(dialog);
    }
    Open("panel", "TournamentBanner");
    WaitForText("tournamentBanner/timerCaption", "Ends in");
    Screenshot("TournamentBanner");
    // A strip along the bottom, not a card over the whole screen.
    const QQuickItem& banner = Item("tournamentBanner");
    const QQuickItem& screen = *banner.window()->contentItem();
    // Brings the banner into the window's coordinates. On a screen 960 high it must be under 160
    // high, begin below 720 and end by 960.
    const QRectF box = banner.mapRectToItem(&screen, banner.boundingRect());
    EXPECT_LT(box.height(), screen.height() / 6);
    EXPECT_GT(box.top(), screen.height() * 3 / 4);
    EXPECT_LE(box.bottom(), screen.height());
}

} // namespace
} // namespace Chess::Testing

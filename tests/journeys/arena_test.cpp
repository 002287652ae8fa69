/*
 * Plays the arena tournament from its button on the home screen to the claimed prizes: joining,
 * games, bonus videos, ranking, and what happens when the server goes away. `ArenaJourney` places
 * the clock relative to `Edition` and then starts the game, so one scenario can begin before the
 * event, in the middle of it or two minutes before its end. Most tests go on from `JoinAt`, and
 * those with a scripted opponent call `LetOpponentJoin` before `PlayArenaGame`. The hub's main
 * button changes its text and its role with the state of the event, so the tests wait for the text
 * before they tap it.
 */
#include "account/storage/stats.h"
#include "account/wallet/wallet.h"
#include "backend/arena/arena_edition.h"
#include "backend/leaderboards/leaderboards.h"
#include "core/config/app_config.h"
#include "journey_support/online_journey.h"
#include "online/service/service.h"
#include "platform/application_events.h"
#include "platform/data_folder.h"
#include "tournaments/arena/game/summary_arena_popup_view_model.h"
#include "tournaments/arena/hub/arena_entrance.h"
#include "ui/framework/window/game_window.h"

#include <QQuickItem>
#include <QTest>

namespace Chess::Testing {
namespace {

using namespace Chess::Arena;
using Accounts::Amount;

const QString Action = "arenaHubActionButton";
const QString Summary = "SummaryArenaPopupView";
const QString Ranking = "ArenaRankingDialog";
const QString Claim = "ArenaPersonalRewardsDialog";
// Tests take their times from its `StartActive` and `EndActive`, so they hold no dates of their
// own.
const Backend::ArenaEdition Edition = Backend::ArenaEdition::At(StartTime);

struct ArenaJourney : OnlineJourney {
    ArenaJourney() {
        Remote.erase("live_ops_events_v2");
        Remote["special_offer_enabled"] = false;
    }

    // The clock is set before the start, so that the game opens at that moment. The games are
    // added afterwards, as `Stats` needs a running game. The default of three is just enough for
    // the hub to open.
    void StartAt(UtcTime time, int onlineGames = 3) {
        Time.SetUtcNow(time);
        Start();
        for (int game = 0; game < onlineGames; ++game) {
            Stats().IncrementLossForRoom("pawn");
        }
    }
    void JoinAt(UtcTime time) {
        StartAt(time);
        Tap("arenaButton");
        Tap(Action);
        // The tap returns before the join is through; the reported event marks that it is.
        WaitUntil([this] { return Reported("arena_join") == 1; });
    }
    void PlayArenaGame(const QString& button) {
        WaitForText(Action, button);
        Tap(Action);
        MeetOpponent({{"tournament_id", Edition.ShortId()}});
    }
    void LetOpponentJoin() {
        // The id is read in the capture, before `Run` is entered, because `Opponent` may first
        // have to register with this same backend. Bob enters with no points.
        Server().Run([&, id = Opponent().Player.GameId](Services& backend) {
            backend.Get<Backend::Leaderboards>().Add(Edition.Id(), id, "Bob", 0);
        });
    }
    void Close(const QString& popup) {
        Tap(popup + "/closeButton");
        WaitGone(popup);
    }
    void WaitForRankAtTop(int rank) {
        WaitUntil([&] { return RankAtTop() == rank; }, Format("rank {} at the top", rank));
    }
    int RankAtTop() {
        // Row numbers start at 1 and can be fractions while the list scrolls: 3.2 rounds to 3 and
        // gives index 2. The rank then comes from the row's own "Position", because the items may
        // be just a part of the ranking. An index out of range gives 0, which is no rank.
        const auto row = std::lround(Property("rankingList", "rowNumberAtTop").toDouble()) - 1;
        return Property("rankingList", "items").toList().value(row).toMap()["Position"].toInt();
    }

    Accounts::Stats& Stats() { return Get<Accounts::Stats>(); }
    Amount Balance() { return Get<Accounts::Wallet>().Balance(); }
    void AddGold(int gold) { Get<Accounts::Wallet>().CreateTransaction({gold, 0}, true).Commit(); }
    qsizetype Reported(const QString& event) { return Fakes.Analytics.Events.count(event); }

    const UtcTime Midweek = Edition.StartActive() + 48h;
};

TEST_F(ArenaJourney, TheButtonAndTheBannerOpenTheHubAfterThreeOnlineGames) {
    // One game short of the three that the hub asks for, so the button opens the onboarding popup.
    StartAt(Midweek, 2);
    WaitForText("arenaButton", "3d 22h");
    Screenshot("menu");
    Tap("arenaButton");
    Wait("ArenaOnboardingPopupView");
    Screenshot("onboarding_popup");
    Tap("ArenaOnboardingPopupView/playMoreButton");
    WaitForText("bannerProgress", "2/3");
    Screenshot("banner_too_few_games");

    // The third game is in another room and is a win, where the first two were losses: both kinds
    // count towards the three.
    Stats().IncrementWinForRoom("pawn-blitz");
    Back();
    Tap("arenaButton");
    WaitForText("playersJoinedLabel", "250");
    Back();
    Tap("onlineButton");
    WaitForText("bannerTimer", "Ends in");
    Screenshot("banner");
    Tap("arenaBanner");
    WaitForText(Action + "/goldPrice", "500");
    Screenshot("hub");

    Tap("rewardsPreviewButton");
    WaitForText("gameWonRewardText", "+50");
    Screenshot("prizes");
    Tap("topRewardGroup");
    WaitForText("rewardGold", "10000");
    Wait("rewardAvatar");
    Screenshot("peek");
    Tap("okButton");
    Tap("rewardGroup1");
    WaitForText("rewardGold", "300");
}

TEST_F(ArenaJourney, ATournamentOfNewerRulesAsksForAnUpdate) {
    // Set before the start, since services are replaced while the game launches. The data ask for
    // a logic version above the one this game knows, which is what brings up the request to
    // update.
    ReplaceServices = [](Services& services) {
        services.Get<LiveOps::TournamentFactories>().ByType[ArenaTournament::Type] = [&services](auto, auto) {
            const ArenaTournamentData data({.Metadata = R"({"min_logic_version":3})",
                                            .EndTime = "2030-01-01T00:00:00Z",
                                            .EndActive = 1'800'000'000});
            return CompletedTask<LiveOps::TournamentPtr>(services.Make<ArenaTournament>(data));
        };
    };
    StartAt(Midweek);
    Tap("arenaButton");
    Tap("SimplePopupView/acceptButton");
    Tap("onlineButton");
    Tap("bannerMainButton");
    Screenshot("banner_update");
    // The store page opens twice, once from the popup behind the arena button and once from the
    // banner.
    EXPECT_EQ(Fakes.Device.OpenedUrls, QList<QUrl>(2, Get<AppConfig>().StorePageUrl));
}

TEST_F(ArenaJourney, JoiningCostsFiveHundredGoldAndThePlayerThenWaitsForTheStart) {
    StartAt(Edition.StartActive() - 5min);
    // The difference may be negative, and then it takes gold away. The balance ends at 499, one
    // short of the price.
    AddGold(499 - Balance().Gold);
    Tap("arenaButton");
    Tap(Action);
    Close("CurrencyOfferPopupView");
    // The attempt stops at the offer to buy gold, before the join itself begins.
    EXPECT_FALSE(Logged("Joining"));
    Screenshot("hub_pending");

    AddGold(1);
    Tap(Action);
    Wait("userJoinedLabel");
    WaitForText("numberOfPlayersLabel", "251");
    // 499 and 1 make the 500 that joining costs, so nothing is left.
    EXPECT_EQ(Balance().Gold, 0);
    EXPECT_EQ(Text("statusLabel"), "Starts in");
    Screenshot("hub_joined");
    Tap("rankingButton");
    // The 250 players already there come first, and a newcomer without points is placed 251st.
    WaitForRankAtTop(251);
    Screenshot("ranking_upcoming");
    Close(Ranking);
    Back();
    Tap("onlineButton");
    WaitForText("bannerTimer", "Starts in");
    Screenshot("banner_pending");
    Tap("arenaBanner");

    // The journey began five minutes before the start, so this takes it past that moment.
    Advance(5min);
    WaitForText(Action, "Start playing");
    Tap(Action);
    Wait("GenericMatchmakingView");
    Tap("GenericMatchmakingView/backButton");
    WaitForText("statusLabel", "Ends in");
    // Leaving matchmaking before an opponent is found is no finished game, so no ranking follows.
    EXPECT_FALSE(IsShown(Ranking));
}

TEST_F(ArenaJourney, TheFirstGameIsFreeAndWinsAndVideosBringPoints) {
    // Set before the launch, because the answer is stored while the game starts and no video loads
    // without a yes.
    ConsentsToAds = true;
    JoinAt(Midweek);
    LetOpponentJoin();
    const Amount before = Balance();
    // Has to be in place before the summary opens, as the popup reads the rule at that point.
    Get<AppConfig>().RcOverride["arena_unlimited_points_for_rv_enabled"] = true;
    PlayArenaGame("Start playing");
    WinOnlineGame(Summary);
    WaitForText("newPointsText", "(+3)");
    EXPECT_EQ(Get<Arena::SummaryArenaPopupViewModel>().State().Base.AnalysisPriceText, "Price");
    EXPECT_TRUE(Logged("ArenaGameContextState: ShowWinPopup()"));
    // The state is logged under its bare class name; one with its namespace in front would match
    // here.
    EXPECT_FALSE(Logged("::ArenaGameContextState"));
    // The win brings 50 gold, and the unchanged energy shows that the first game was free.
    EXPECT_EQ(Balance(), (Amount{before.Gold + 50, before.Energy}));
    // `mid(1)` drops the leading "#", so "#12" is read as 12.
    const int rank = Text("rankingPositionText").mid(1).toInt();
    Advance(3s);
    Screenshot("summary_win");

    // The popup keeps the rule it opened with; the next opening takes the new one.
    Get<AppConfig>().RcOverride["arena_unlimited_points_for_rv_enabled"] = false;
    Tap("rvBonusButton");
    WatchAd();
    WaitForText("newPointsText", "(+4)");
    // The fourth point has to move the player up, and a better place is a smaller number.
    EXPECT_LT(Text("rankingPositionText").mid(1).toInt(), rank);
    // Still offered after one video, under the rule the popup opened with, although the override
    // is off by now.
    EXPECT_TRUE(IsShown("rvBonusButton"));
    Close(Summary);
    // Tapping the board closes nothing but brings the summary back, and this opening follows the
    // new rule: one video has been watched, so no more is offered.
    Tap("square_e4");
    Wait(Summary);
    EXPECT_EQ(Text("currentPointsText"), "4");
    EXPECT_FALSE(IsShown("rvBonusButton"));

    Tap("newGameButton");
    WaitForText("pinnedRow/pointsText", "4");
    Close(Ranking);
    const int energy = Balance().Energy;
    PlayArenaGame("Next game");
    // Games after the free first one cost 4 energy.
    EXPECT_EQ(Balance().Energy, energy - 4);
    LoseOnlineGame(Summary);
    WaitForText("newPointsText", "(+0)");
    Screenshot("summary_lose");
    Tap("rvBonusButton");
    WatchAd();
    // 4 points from before, none for the loss and one for the video make 5.
    WaitForText("currentPointsText", "5");
    EXPECT_FALSE(IsShown("rvBonusButton"));
    // Arena games are counted under this room: the win and the loss make two.
    EXPECT_EQ(Stats().GamesPlayedPerRoom("pawn-blitz"), 2);
    EXPECT_EQ(Reported("ad_rv_arena"), 2);
}

TEST_F(ArenaJourney, ABonusTheServerCannotApplyKeepsThePointsAndIsReported) {
    ConsentsToAds = true;
    JoinAt(Midweek);
    LetOpponentJoin();
    PlayArenaGame("Start playing");
    WinOnlineGame(Summary);
    WaitForText("newPointsText", "(+3)");
    // Stopped after the summary has its points, so that the video still plays and just the bonus
    // fails.
    Server().Stop();
    Tap("rvBonusButton");
    WatchAd();
    WaitUntil([this] { return Logged("Unable to apply rv bonus: "); }, "the bonus to fail", 2min);
    EXPECT_EQ(Text("newPointsText"), "(+3)");
    const std::optional<QByteArray> reports = Get<DataFolder>().Read("crash_reports.jsonl");
    ASSERT_TRUE(reports);
    // The text breaks off after the "time" key, because the value behind it changes.
    EXPECT_TRUE(reports->contains(R"({"breadcrumb":"Unable to apply rv bonus","time")"))
        << reports->toStdString();
    Server().Start();
}

TEST_F(ArenaJourney, WithoutAVideoTheBonusButtonSaysSoUncovered) {
    // `ConsentsToAds` is left at false here, so no video loads and the button has none to offer.
    JoinAt(Midweek);
    LetOpponentJoin();
    PlayArenaGame("Start playing");
    WinOnlineGame(Summary);
    WaitForText("newPointsText", "(+3)");
    const QQuickItem& button = Item("rvBonusButton");
    const QList<QQuickItem*> parts = button.findChildren<QQuickItem*>();
    const auto label = std::ranges::find_if(
        parts, [](const QQuickItem* part) { return part->property("text").toString() == "No video now"; });
    // Nothing below may use the label unless it was found, hence an assertion that ends the test.
    ASSERT_NE(label, parts.end());
    const QRectF words = (*label)->mapRectToScene((*label)->boundingRect());
    // Both boxes are taken in scene coordinates, since the parts may have different parents.
    // Pictures that are hidden or fully transparent can't cover the words and are passed over.
    for (const QQuickItem* part : parts) {
        if (part->inherits("Chess::Picture") && part->isVisible() && part->opacity() > 0) {
            EXPECT_FALSE(part->mapRectToScene(part->boundingRect()).intersects(words))
                << part->property("source").toString().toStdString();
        }
    }
}

TEST_F(ArenaJourney, AGameThatTheServerLosesLeavesTheFirstGameFree) {
    JoinAt(Midweek);
    LetOpponentJoin();
    PlayArenaGame("Start playing");
    Server().Stop();
    WaitForText("playerClock/disconnectedText", "Disconnected");
    // The server is back before the popup is awaited, so what ends the game is that it was lost,
    // not that the connection is still down.
    Server().Start();
    Wait("SimplePopupView/acceptButton", 2min);
    Tap("SimplePopupView/acceptButton");
    // The button offers the start again, not "Next game", so the interrupted game wasn't counted
    // as the first.
    WaitForText(Action, "Start playing");
    EXPECT_EQ(Stats().Stored.ArenaGamesPlayed.Value(), 0);
    EXPECT_EQ(Stats().GamesPlayedPerRoom("pawn-blitz"), 0);
}

TEST_F(ArenaJourney, AGameThatOutlastsTheEventOffersNoVideoAndLeadsHome) {
    JoinAt(Midweek);
    LetOpponentJoin();
    PlayArenaGame("Start playing");
    // Emptying the list of events during the game makes the arena end before the draw is agreed.
    // The point for the draw still shows, but a video could no longer add to it.
    Get<AppConfig>().RcOverride["live_ops_events_v2"] = "[]";
    DrawOnlineGame(Summary);
    WaitForText("newPointsText", "(+1)");
    EXPECT_FALSE(IsShown("rvBonusButton"));
    Screenshot("summary_draw");
    Tap("newGameButton");
    // This button is on the home screen, so the tap succeeds only if the summary led there.
    Tap("onlineButton");
}

TEST_F(ArenaJourney, TheRankingPagesAndSlidesWithTheOwnRowPinned) {
    JoinAt(Midweek);
    Tap("rankingButton");
    Wait("pinnedRow/rank251");
    // Other players' names are shown shortened, the player's own in full.
    EXPECT_TRUE(Text("rank1/usernameText").contains(".."));
    EXPECT_FALSE(Text("pinnedRow/usernameText").contains(".."));
    Screenshot("ranking");
    EXPECT_FALSE(CanTap("moveBackButton"));

    // Through several slides of the window and back, five rows at a time, without a jump.
    QQuickItem& list = Item("rankingList");
    int rank = 1;
    // Sixteen steps of five rows lead from rank 1 to 81, and sixteen back to 1.
    for (const int rows : {5, -5}) {
        for (int step = 0; step < 16; ++step) {
            list.setProperty("contentY", list.property("contentY").toDouble() +
                                             rows * list.property("rowPitch").toDouble());
            Advance(100ms);
            // The expected rank is moved on inside the check, which evaluates it once. A slide
            // that shifted the rows would show as another rank at the top.
            ASSERT_EQ(RankAtTop(), rank += rows);
            // The list holds a window of rows, not the 251 of the full ranking.
            ASSERT_LE(list.property("count").toInt(), 51);
        }
    }

    // Under a finger too, grip after grip, the rows follow it through the slides without a jump.
    auto& window = Game().Window();
    const QPointF top = list.mapToScene({list.width() / 2, 0});
    // The height of a row on screen: the list may be scaled, so its row pitch is mapped to the
    // scene and measured from the list's top.
    const double rowPixels = list.mapToScene({0, list.property("rowPitch").toDouble()}).y() - top.y();
    // Moves the game's time and the real pointer on by one frame together, so that the list sees a
    // drag at an even speed.
    const auto moveFinger = [&](QPointF finger) {
        Game().Skip(Clock::FrameInterval);
        QTest::mouseMove(&window, finger.toPoint(), int(Clock::FrameInterval.count()));
    };
    // A grip gains at least four ranks, as checked at its end, so at most ten of them lead from 1
    // past 40.
    while (rank < 40) {
        const int rankAtGrip = rank;
        // Grips six rows below the top. 25 steps of a fifth of a row move the finger up five rows,
        // so it ends one row below the top, still on the list.
        QPointF finger = top + QPointF(0, 6 * rowPixels);
        QTest::mousePress(&window, Qt::LeftButton, {}, finger.toPoint());
        for (int step = 0; step < 25; ++step) {
            moveFinger(finger -= QPointF(0, rowPixels / 5));
            const int now = RankAtTop();
            // A step is a fifth of a row, so the rank at the top may stay or grow by one; a larger
            // change or a step back would be a jump.
            ASSERT_TRUE(now == rank || now == rank + 1) << rank << " became " << now;
            rank = now;
        }
        // Held still before it is lifted, so that the list doesn't fly on.
        for (int frame = 0; frame < 10; ++frame) {
            moveFinger(finger);
        }
        QTest::mouseRelease(&window, Qt::LeftButton, {}, finger.toPoint());
        Advance(300ms);
        // Five rows, less what it takes to start a drag.
        ASSERT_GE(rank - rankAtGrip, 4) << "the list let go of the finger from rank " << rankAtGrip;
    }
    // If the first row loaded were still rank 1, the window would not have moved, and the drags
    // would have shown nothing about slides.
    EXPECT_GT(Property("rankingList", "items").toList().front().toMap()["Position"].toInt(), 1) << "no slide";
    // Thirty steps of five rows are far more than the way back needs; the bound keeps a stuck list
    // from looping forever.
    for (int step = 0; step < 30 && RankAtTop() > 5; ++step) {
        list.setProperty("contentY",
                         list.property("contentY").toDouble() - 5 * list.property("rowPitch").toDouble());
        Advance(100ms);
    }
    // The top of a list whose rows were added and dropped at the front need not be at 0, so its
    // origin is used.
    list.setProperty("contentY", list.property("originY"));
    Advance(100ms);
    ASSERT_EQ(RankAtTop(), 1);

    // The arrows move by pages of a hundred. From 201 there is no full page left, and the last of
    // 251 rows ends the scrolling with 245 at the top.
    for (const auto& [arrow, top] : {std::pair{"moveForwardButton", 101},
                                     {"moveForwardButton", 201},
                                     {"moveBackButton", 101},
                                     {"moveBackButton", 1},
                                     {"moveForwardButton", 101},
                                     {"moveForwardButton", 201},
                                     {"moveForwardButton", 245}}) {
        Tap(arrow);
        WaitForRankAtTop(top);
    }
    Screenshot("ranking_end");
    // Rank 251 is now in view itself, so the pinned copy of the row goes.
    EXPECT_FALSE(IsShown("pinnedRow"));
    EXPECT_FALSE(CanTap("moveForwardButton"));

    Server().Stop();
    Tap("championshipTab");
    WaitForText("okButton", "Try again", 2min);
    Screenshot("ranking_failed");
    Server().Start();
    Tap("okButton");
    Wait("rank1");
    EXPECT_EQ(RankAtTop(), 1);
    EXPECT_FALSE(IsShown("pinnedRow")) << "No points this month";
}

TEST_F(ArenaJourney, AtTheEndTheHubOffersTheClaimWhichPaysOnceAndOnlyOnline) {
    // Joins with two minutes left and plays no game, so the player ends at rank 251.
    JoinAt(Edition.EndActive() - 2min);
    const int gold = Balance().Gold;
    Advance(2min);
    WaitForText(Action, "Claim prizes");
    Screenshot("hub_finished");
    Tap(Action);
    WaitForText("positionLabel", "#251");
    Screenshot("claim");

    Server().Stop();
    Tap("claimButton");
    // Pressed while the claim is under way: the dialog has to stay, as its button is awaited next.
    Back();
    Advance(1s);
    WaitUntil([this] { return CanTap("claimButton"); }, "the claim to fail", 2min);
    Close(Claim);
    // The hub needs the server to show the prizes again, so without it this tap ends in an error.
    Tap(Action);
    Wait("ErrorPanelView", 2min);
    EXPECT_EQ(Balance().Gold, gold);

    Server().Start();
    WaitForText(Action, "Claim prizes", 2min);
    Tap(Action);
    Tap("claimButton");
    WaitGone(Claim);
    WaitForText(Action, "Ranking");
    // The 300 gold is measured from the balance after joining, and the failed attempt has added
    // nothing to it.
    EXPECT_EQ(Balance().Gold, gold + 300);
    Tap("goldHeader");
    Wait("ShopPopupView");

    // The prize has to stay claimed after a restart. The fake analytics belong to the journey and
    // outlive the game, so the single event below counts for both runs.
    Restart();
    Tap("arenaButton");
    WaitForText(Action, "Ranking");
    EXPECT_EQ(Balance().Gold, gold + 300);
    EXPECT_EQ(Reported("arena_rewards_claim"), 1);
}

TEST_F(ArenaJourney, TheButtonPointsToPrizesThatTheBannerClaimsBeforeItGoes) {
    JoinAt(Edition.EndActive() - 2min);
    Back();
    Wait("arenaButton");
    Advance(2min);
    Wait("arenaButton/rewardsIndicator");
    // The claims end with the tournament, a day later, and the button still counts down to that.
    EXPECT_TRUE(IsShown("arenaButton/timeLeft"));
    EXPECT_TRUE(Text("arenaButton/timeLeft").startsWith("23h 59m"))
        << Text("arenaButton/timeLeft").toStdString();
    Screenshot("button_prizes");

    // The claims stay open for a day after the end, so this leaves about five minutes of it, which
    // the last `Advance` uses up.
    Restart(24h - 5min);
    Tap("onlineButton");
    WaitForText("bannerMainButton", "Claim");
    Screenshot("banner_claim");
    Tap("bannerMainButton");
    Tap("claimButton");
    WaitForText("bannerMainButton", "Ranking");
    Screenshot("banner_ranking");
    Advance(5min);
    WaitGone("bannerMainButton");
}

TEST_F(ArenaJourney, AComputerStandsInForAnOpponentWhoDoesNotComeAndThePlayerLosesOnTime) {
    JoinAt(Midweek);
    WaitForText(Action, "Start playing");
    // `Opponent` isn't called in this test, so Bob never registers and there is nobody to meet.
    Tap(Action);
    WaitForText("info", "Opponent found", 1min);
    // The player never moves, and the clock ends the game.
    Wait(Summary, 3min);
    WaitForText("newPointsText", "(+0)");
    EXPECT_TRUE(Text("rankingPositionText").startsWith('#'));
    EXPECT_EQ(Stats().GamesPlayedPerRoom("pawn-blitz"), 1);
    Tap("newGameButton");
    Wait(Ranking);
    WaitForText(Action, "Next game");
}

TEST_F(ArenaJourney, BackFromTheBackgroundTheHubCountsThePlayersAgain) {
    JoinAt(Midweek);
    WaitForText("playersJoinedLabel", "251");
    auto& application = Get<ApplicationEvents>();
    application.SetPaused(true);
    LetOpponentJoin();
    Advance(1min);
    // Bob joined while the game was paused, and the label still has the old number. Only the first
    // three characters are compared, because more may follow the number.
    EXPECT_EQ(Text("playersJoinedLabel").left(3), "251");
    application.SetPaused(false);
    WaitForText("playersJoinedLabel", "252");
    WaitForText(Action, "Start playing");
    EXPECT_EQ(Text("statusLabel"), "Ends in");
    Screenshot("hub_active_joined");
}

TEST_F(ArenaJourney, PrizesThatFailToLoadOnTheBannerAreAskedForAgain) {
    JoinAt(Edition.EndActive() - 2min);
    Back();
    Advance(2min);
    Server().Stop();
    Tap("onlineButton");
    // The button is busy while the request is pending; it offers another try only after that
    // request has failed, hence the longer wait below.
    WaitUntil([this] { return Property("bannerMainButton", "busy").toBool(); }, "the prizes to load");
    Screenshot("banner_loading");
    WaitForText("bannerMainButton", "Try again", 3min);
    Screenshot("banner_retry");

    Server().Start();
    Tap("bannerMainButton");
    WaitForText("bannerMainButton", "Claim", 2min);
    // The same button first loads the prizes again and, once it says "Claim", opens them, so it is
    // tapped twice.
    Tap("bannerMainButton");
    WaitForText("positionLabel", "#251");
}

} // namespace
} // namespace Chess::Testing

/*
 * Checks which events `UserActivity` and the logger report for what a player does, and which they
 * hold back. A test performs actions, then takes the events gathered so far and compares them as
 * text, with parameters in brackets. `Restart` comes between steps where a mark has to outlast the
 * running game.
 */
#include "core/analytics/player_storage.h"
#include "core/analytics/user_activity.h"
#include "core/config/app_config.h"
#include "core/player/storages.h"
#include "fixture/game_test.h"

namespace Chess::Testing {
namespace {

struct AnalyticsTest : GameTest {
    UserActivity& Activity() { return Get<UserActivity>(); }

    /// The counts that were reported while the action ran so many times.
    QString CountsOf(const QString& prefix, void (UserActivity::*action)(), int times) {
        Get<PreferenceStore>().WriteTogether([&] {
            while (times-- > 0) {
                (Activity().*action)();
            }
        });
        // Keeps the events with the prefix and then cuts it off: "player_return_1" and
        // "player_return_2" become "1 2".
        return TakeEvents().filter(prefix).join(' ').remove(prefix);
    }
};

TEST_F(AnalyticsTest, CountersAreThinnedOutByTheirRules) {
    // Each of the first 5, then every tenth up to 100; runs 101 to 220 report nothing.
    EXPECT_EQ(CountsOf("player_return_", &UserActivity::LogStartApplication, 220),
              "1 2 3 4 5 10 20 30 40 50 60 70 80 90 100");
    // Here the steps are 1, 5, tens up to 100 and hundreds up to 1000, so runs 1100 and 1200 are
    // silent.
    EXPECT_EQ(CountsOf("game_online_start_", &UserActivity::ArenaGameStart, 1200),
              "1 5 10 20 30 40 50 60 70 80 90 100 200 300 400 500 600 700 800 900 1000");
}

TEST_F(AnalyticsTest, SomeActionsAreReportedOnlyOnceOrNotAtAll) {
    Activity().FriendsChatMessage();
    Restart();
    Activity().FriendsChatMessage();
    // Gives no event and isn't counted either: the win that follows is "game_online_end_1".
    Activity().GameOnlineEnd("Lost", true);
    Activity().GameOnlineEnd("Win", false);
    Activity().GameOlineElo(0);
    Activity().VoruzoRiraPlace(4);
    Activity().VoruzoRiraPlace(2);
    // This category adds nothing to the name, hence the two underscores in "book__open".
    Activity().LogBookPageOpen(BookCategory::Other);
    EXPECT_EQ(TakeEvents(), QStringList({"friends_chat_first_message", "game_online_end(result=Win)",
                                         "game_online_end_1", "voruzo_rira_2nd_place", "book__open"}));
}

TEST_F(AnalyticsTest, EachCurrencyOfABalanceChangeIsAnEvent) {
    Activity().HandleBalanceChange(100, -2, "swap");
    EXPECT_EQ(
        TakeEvents(),
        QStringList({"earn_virtual_currency(value=100, item_name=swap, virtual_currency_name=Gold)",
                     "spend_virtual_currency(value=-2, item_name=swap, virtual_currency_name=Energy)"}));
    Activity().HandleBalanceChange(-30, 0, "hint");
    // The zero energy makes no event of its own.
    EXPECT_EQ(TakeEvents().size(), 1);
    // Spending is summed with its minus sign, and the 100 gold earned before isn't part of it.
    EXPECT_EQ(Get<StatsStorage>().GoldSpend.Value(), -30);
}

TEST_F(AnalyticsTest, AdsLeaveTheirMarks) {
    Get<StatsStorage>().ChallengeCounterInterstitial.Set(3);
    Get<PlayerStorage>().SetCollectedPlayerMicrons(12345678.5);
    Activity().AdsInterstitialClose();
    Activity().AdsAdValueThreshold(5);
    Restart();
    // The threshold 5 is padded to three digits.
    EXPECT_EQ(TakeEvents(), QStringList({"ad_interstitial", "ad_interstitial_1", "ad_value_005"}));
    // Closing the interstitial set the counter back from 3.
    EXPECT_EQ(Get<StatsStorage>().ChallengeCounterInterstitial.Value(), 0);
    EXPECT_EQ(Get<PlayerStorage>().CollectedPlayerMicrons(), 12345678.5);
    EXPECT_TRUE(Get<PlayerStorage>().IsReportedAdValueThreshold(5));
    EXPECT_FALSE(Get<PlayerStorage>().IsReportedAdValueThreshold(30));
}

TEST_F(AnalyticsTest, AnEventBeyondTheLimitsIsReportedAndStillSent) {
    Application.IsDebugBuild = false;
    // The first case sits right on the limits: a name of 40 and a value of 100 characters give no
    // report.
    const std::tuple<QString, AnalyticsParameter, int> cases[] = {
        {QString(40, 'a'), {"ok", QString(100, 'v')}, 0},
        {QString(41, 'a'), {"1bad", ""}, 1},
        {"a", {"ok", QString(101, 'v')}, 2},
        {"ok", {QString(41, '1'), 5}, 2},
    };
    for (const auto& [name, parameter, reports] : cases) {
        Get<FirebaseLogger>().LogEvent(name, {parameter});
        // Empties the reports as it counts them, so each case starts from none.
        EXPECT_EQ(std::exchange(Fakes.Crashes.Exceptions, {}).size(), reports) << name.toStdString();
        EXPECT_EQ(TakeEvents().size(), 1);
    }
    EXPECT_FALSE(Logged("Firebase event"));
}

TEST_F(AnalyticsTest, DevelopmentAndDebugBuildsEchoEachEventToTheConsole) {
    // Either flag is enough for the echo. An event with parameters adds only their number to the
    // line, not their values.
    const std::tuple<bool, bool, QString> cases[] = {
        {false, false, ""},
        {true, false, "<color=#33E6FF>Firebase event =</color> rate_app_start"},
        {false, true, "<color=#33E6FF>Firebase event =</color> rate_app_start"},
        {false, true, "<color=#33E6FF>Firebase event =</color> ad_value - parametersCount = 2"},
    };
    for (const auto& [isDevelopmentMode, isDebugBuild, line] : cases) {
        Get<AppConfig>().IsDevelopmentMode = isDevelopmentMode;
        Application.IsDebugBuild = isDebugBuild;
        Logs.clear();
        // The expected line also selects the action, so a new case needs one of these two events.
        if (line.contains("ad_value")) {
            Activity().AdsAdValue(1500, "USD");
        } else {
            Activity().LogRateAppStart();
        }
        EXPECT_EQ(Logs.filter("Firebase event").size(), line.isEmpty() ? 0 : 1) << line.toStdString();
        EXPECT_TRUE(line.isEmpty() || Logged(line)) << line.toStdString();
    }
}

} // namespace
} // namespace Chess::Testing

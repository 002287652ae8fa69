/*
 * Checks the account widgets and popups as they appear on screen, with real player data behind
 * them. A test sets a balance, a stored value or a remote setting, shows a piece of QML and reads
 * its properties back through Run and Find. Animations are given time with Play, while Advance
 * moves the clock that the energy refill depends on.
 */
#include "account/storage/stats.h"
#include "account/widgets/play_more_view_models.h"
#include "account/widgets/widgets.h"
#include "account_support/player_data.h"
#include "journey_support/console_watch.h"
#include "kit_support/kit_test.h"

namespace Chess::Testing {
namespace {

using namespace Accounts;

struct AccountWidgets : KitTest {
    AccountWidgets() {
        Use(RegisterTestPlayerData);
        Use(RegisterAccountWidgets);
    }

    void ShowWidget(const QString& qml) { Show(qml, "import Chess.Account"); }

    // Opens a popup, lets it play for a second and returns the bar's text and fraction. The
    // fraction is cut to four characters, not rounded, so 2/3 reads 0.66.
    QVariant BarOf(const QString& popup, HandOver data = {}) {
        Get<UIManager>().ShowPopup(popup, std::move(data));
        Play(1s);
        Shot(popup);
        return Find("progressBar")->property("text").toString() + " " +
               Find("progressBar")->property("fraction").toString().left(4);
    }
};

TEST_F(AccountWidgets, OnlyTheFirstCoinCountsTheGoldUp) {
    SetBalance(*this, {100, 0});
    ShowWidget("HeaderCoinAnimation { id: gold }");
    SetBalance(*this, {500, 0});
    Run("gold.animateCoin()");
    // Right after the coin the header still has the old amount, since the count has only begun.
    EXPECT_EQ(Run("gold.header.text"), "100");
    SetBalance(*this, {900, 0});
    Run("gold.animateCoin()");
    Play(1s);
    // The second coin does not move the target to 900: the count ends at the 500 that held when
    // the first one started.
    EXPECT_EQ(Run("gold.header.text"), "500");
    Run("gold.viewModel.UpdateViewInstantly()");
    EXPECT_EQ(Run("gold.header.text"), "900");
}

TEST_F(AccountWidgets, TheEnergyHeaderFollowsSpendingAndRechargesToTheCap) {
    // Created before the widget, so that messages logged while it loads are seen too.
    const ConsoleWatch console;
    SetBalance(*this, {0, 8});
    ShowWidget("EnergyHeader { id: energy }");
    EXPECT_FALSE(Find("timerPanel"));
    Get<Wallet>().CreateFee({0, 2}).Commit();
    EXPECT_EQ(Run("energy.header.text"), "6/8");
    // One refill comes after an hour, and the extra 500 ms take the next one just under 30
    // minutes, so its text starts with "29m".
    Advance(90min + 500ms);
    EXPECT_EQ(Run("energy.header.text"), "7/8");
    EXPECT_THAT(Run("energy.header.timerText").toString().toStdString(), testing::StartsWith("29m"));
    Advance(5h);
    // At the cap the header drops the "/8" and the timer.
    EXPECT_EQ(Run("energy.header.text"), "8");
    EXPECT_FALSE(Find("timerPanel"));
    EXPECT_TRUE(console.Lines().filter("Rechargeable energy not set").isEmpty());
}

TEST_F(AccountWidgets, AnEnergyHeaderWithoutItsCapSaysSoAndShowsTheEnergyAlone) {
    const ConsoleWatch console;
    // A cap of -1 counts as not set; the header then leaves the cap out and logs a message.
    SetRemote("key_energy_recharge_cap", -1);
    SetBalance(*this, {0, 5});
    ShowWidget("EnergyHeader { id: energy }");
    EXPECT_EQ(Run("energy.header.text"), "5");
    EXPECT_FALSE(console.Lines().filter("Rechargeable energy not set").isEmpty());
}

TEST_F(AccountWidgets, TheProfileButtonShowsARatingOnlyOnceThereIsOne) {
    ShowWidget("PlayerProfileButton { id: button }");
    EXPECT_FALSE(Find("eloBadge"));
    Get<Stats>().Stored.EloRating.Set(1234);
    // The rating was written straight to storage; the badge is looked for after this handler has
    // run.
    Run("button.viewModel.OnAvatarSelected()");
    EXPECT_EQ(Find("eloBadge")->property("text"), "1234");
}

TEST_F(AccountWidgets, AStatusButtonIsSelectedOnlyForItsOwnStatusAndNamesItWhenTapped) {
    ShowWidget(R"(OnlineStatusButton { id: button; objectName: "busy"; onlineStatus: "DoNotDisturb"
                   localizationKey: "online_status_do_not_disturb"; onStatusSelected: status => log(status) })");
    // No status has been selected yet, so nothing matches the button's own.
    EXPECT_FALSE(Run("button.highlighted").toBool());
    Run("button.selectedStatus = 'DoNotDisturb'");
    EXPECT_TRUE(Run("button.highlighted").toBool());
    Run("button.selectedStatus = 'Playing'");
    EXPECT_FALSE(Run("button.highlighted").toBool());
    Tap("busy");
    // The tap reports the button's own status, although 'Playing' is selected.
    EXPECT_EQ(TakeLog(), "DoNotDisturb");
}

TEST_F(AccountWidgets, TheRoomPagersArrowsTurnFasterForAMoment) {
    ShowWidget(R"(StatisticsRoomViewPager { id: pager; objectName: "rooms"; width: 1080; arrowsVisible: true
                   items: ["pawn-blitz", "pawn", "knight"] })");
    Play(100ms);
    const double normal = Number("pager.highlightMoveDuration");
    Tap("nextButton");
    // The shorter duration applies only for the turn that the arrow starts; 300 ms later the
    // normal one is back.
    EXPECT_LT(Number("pager.highlightMoveDuration"), normal);
    Play(300ms);
    EXPECT_EQ(Number("pager.highlightMoveDuration"), normal);
    EXPECT_EQ(Number("pager.currentPage"), 1);
}

TEST_F(AccountWidgets, ThePlayMorePopupsShowTheGamesPlayed) {
    Get<Stats>().Stored.OnboardingGamesCompleted.Set(2);
    EXPECT_EQ(BarOf(EloRankingAvailabilityViewModel::Tag), "2/3 0.66");
    Tap("playMoreButton");
    Play(1s);
    EXPECT_EQ(Get<UIManager>().CurrentPopup(), "");

    bool played = false;
    // Set before the popup opens. With no games required the bar must be full, "0/0 1", instead of
    // dividing by zero.
    SetRemote("min_online_games_played_to_join_arena", 0);
    EXPECT_EQ(BarOf(ArenaOnboardingPopupViewModel::Tag,
                    ArenaOnboardingPopupViewModel::Request{[&] { played = true; }}),
              "0/0 1");
    Tap("playMoreButton");
    EXPECT_TRUE(played);
}

} // namespace
} // namespace Chess::Testing

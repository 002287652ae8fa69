/*
 * Drives the game's home screen through simulated taps, key presses and advanced time, and checks
 * what the player would then see. The fixture's constructor registers sample views, tab badges,
 * menu roads and event button sources, and the tests steer these through the fixture's fields.
 * Values that the game takes in while it starts, such as remote values, insets and event sources,
 * are set before Start or Restart. Stored values are changed while the game runs, then checked
 * after home is reopened or the game restarted.
 */
#include "account/signed_in/account.h"
#include "account/wallet/wallet.h"
#include "core/player/storages.h"
#include "home/hearts/heart_migrator.h"
#include "journey_support/console_watch.h"
#include "journey_support/journey.h"
#include "platform/preference_store.h"
#include "sample_views/counter_view_model.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/home/home_registry.h"
#include "ui/framework/view/view_catalog.h"
#include "ui/framework/window/game_window.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace Chess::Testing {
namespace {

using enum NavigationBarTab;
using Home::HeartMigrator;
using testing::ElementsAre;

constexpr qreal StageWidth = 1080;

/// The home screen's frame, with sample views in place of the features' own.
struct HomeJourney : Journey {
    HomeJourney() {
        // Only stored here, and run when the services are set up. LiveOpsSources is read at that
        // moment, so a test fills it before Start, whereas the badge lambdas read their flags at
        // each call and follow later changes.
        ReplaceServices = [this](Services& services) {
            AddView<CounterViewModel>(services);
            AddRepeatedView<CounterViewModel>(services, "OwnCounterView");
            auto& home = services.Get<HomeRegistry>();
            home.Tabs[BOOK] = {"CounterView", [this] { return HasUnseenPage; }};
            home.Tabs[FRIENDS] = {"OwnCounterView", [this] { return HasFriendRequest; }};
            home.Tabs.erase(CLANS);
            home.LiveOpsSources = LiveOpsSources;
            // This 5 comes back as the first number of the challenge progress {5, 40} further
            // down.
            home.ShoesCount = [] { return 5; };
            for (const MenuRoad road : {MenuRoad::Online, MenuRoad::NewGame, MenuRoad::Challenges}) {
                // The road is captured by value because the loop variable is gone by the time a
                // button is tapped.
                home.Roads[road] = [this, road] { Taken << EnumName(road); };
            }
        };
    }

    // The slide moves the item that holds a view, so the parent's x is read; 0 means the view is
    // in place.
    qreal PlaceOf(QQuickItem& tab) { return tab.parentItem()->x(); }
    // Leaves home and returns, so that home picks up values changed since it was last shown.
    void ReopenHome() {
        Tap("settingsButton");
        Tap("backButton");
        Wait("HomeView");
    }
    int Energy() { return Get<Accounts::Wallet>().Balance().Energy; }

    bool HasUnseenPage = false;
    bool HasFriendRequest = false;
    std::vector<HomeRegistry::LiveOpsSource> LiveOpsSources;
    QStringList Taken;
};

TEST_F(HomeJourney, EachTabSlidesInFromItsSideAndObservesOnlyOnceShown) {
    Start();
    QQuickItem& menu = Item("MenuView");
    // Kept as a reference, so the check at the end of the test sees the calls added after this
    // point.
    const QStringList& book = Get<CounterViewModel>().Calls;
    EXPECT_THAT(book, testing::IsEmpty());

    // The side is -1 for a view left of the menu and 1 for one to its right. For the book, the
    // menu is near 540 halfway through and the view exactly 1080 to its left, near -540.
    for (const auto& [tab, view, side] :
         {std::tuple{"bookTab", "CounterView", -1}, {"friendsTab", "OwnCounterView", 1}}) {
        Tap(tab);
        Advance(200ms);
        EXPECT_NEAR(PlaceOf(menu), -side * StageWidth / 2, 250) << tab;
        EXPECT_NEAR(PlaceOf(Item(view)) - PlaceOf(menu), side * StageWidth, 1) << tab;
        // The tabs take no taps until the slide is over.
        EXPECT_FALSE(CanTap("menuTab"));
        Advance(250ms);
        EXPECT_EQ(PlaceOf(Item(view)), 0);
        EXPECT_FALSE(IsShown("MenuView"));
        Tap("menuTab");
        Advance(450ms);
        EXPECT_EQ(PlaceOf(menu), 0);
    }
    Tap("bookTab");
    // The book has been tapped twice and the friends' view opened in between, yet the list holds a
    // single InitState and Init.
    EXPECT_THAT(book, ElementsAre("InitState", "Init", "Reload"));
    EXPECT_FALSE(CanTap("clansTab"));
    Back();
    EXPECT_TRUE(HasQuit());
}

TEST_F(HomeJourney, ItOpensOnTheWantedTabAndComesBackToIt) {
    Start();
    Tap("settingsButton");
    Wait("SettingsView");
    Get<HomeContext>().OpenFriendsHomeScreen();
    Wait("OwnCounterView");
    EXPECT_EQ(PlaceOf(Item("OwnCounterView")), 0);
    EXPECT_EQ(Text("friendsTab"), "Friends");

    Tap("bookTab");
    // The book was the last tab open, so the back button must lead there and not to the menu.
    Get<HomeContext>().OpenSettingsScreen();
    Tap("backButton");
    Wait("CounterView");
    EXPECT_FALSE(IsShown("MenuView"));
}

// A key held down repeats its press; only the first one is the back key's.
TEST_F(HomeJourney, AHeldBackKeyGoesBackOnce) {
    Start();
    Tap("settingsButton");
    Wait("SettingsView");
    // Held for two seconds: long enough for the menu to be back before the key is let go.
    for (int press = 0; press < 20; ++press) {
        // The last argument marks an automatic repeat: false for the first press, true for the
        // other 19. If a repeat counted as a new press, the menu would take it as back and the
        // game would quit.
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, {}, press > 0);
        QCoreApplication::sendEvent(&Game().Window(), &event);
        Advance(100ms);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&Game().Window(), &release);
    Wait("MenuView");
    EXPECT_FALSE(HasQuit());
    Back();
    EXPECT_TRUE(HasQuit());
}

TEST_F(HomeJourney, ATapClearsABadgeButTheBooksStaysUntilItsPagesAreSeen) {
    HasUnseenPage = HasFriendRequest = true;
    Start();
    Screenshot("menu_badges");
    Tap("friendsTab");
    // HasFriendRequest is still true here, so it is the tap alone that clears this badge.
    WaitGone("friendsTab/notificationIndicator");
    Tap("bookTab");
    Advance(1s);
    EXPECT_TRUE(IsShown("bookTab/notificationIndicator"));
    // The flag changes before the signal, since the badge's condition would still hold if it were
    // asked again first.
    HasUnseenPage = false;
    emit Get<HomeRegistry>().BookPageSeen();
    WaitGone("bookTab/notificationIndicator");

    Tap("menuTab");
    EXPECT_FALSE(IsShown("friendsTab/notificationIndicator"));
    ReopenHome();
    // The request is still pending, so a reopened home shows the badge that the tap had cleared.
    Wait("friendsTab/notificationIndicator");
}

TEST_F(HomeJourney, TheMenuLeadsIntoTheModesThatRemoteValuesAllow) {
    Start();
    WaitForText("goldHeader", "1000");
    EXPECT_FALSE(IsShown("eloBadge"));
    Screenshot("menu");
    for (const char* button : {"onlineButton", "newGameButton", "challengeButton"}) {
        Tap(button);
    }
    EXPECT_THAT(Taken, ElementsAre("Online", "NewGame", "Challenges"));
    Tap("profileButton");
    Wait("ProfileView");

    Get<StatsStorage>().EloRating.Set(1234);
    // Set before Restart, so that the new run starts with it; the rating stored above must survive
    // the same restart.
    Remote["online_technical_break"] = true;
    Restart();
    Wait("onlineButton/technicalBreakBadge");
    Screenshot("menu_technical_break");
    EXPECT_FALSE(CanTap("onlineButton"));
    EXPECT_EQ(Text("eloBadge"), "1234");

    Remote["online_show"] = false;
    Restart();
    Wait("newGameButton");
    EXPECT_FALSE(IsShown("onlineButton"));
}

TEST_F(HomeJourney, TheMenuPutsTheChallengeProgressInTheHighlights) {
    Start();
    Get<StatsStorage>().AvailableChallengesCount.Set(40);
    ReopenHome();
    const auto& progress = Get<Accounts::Account>().OwnHighlights().ChallengesProgress();
    // Polled through the reference, as the progress may arrive some time after home is shown.
    WaitUntil([&] { return progress == Accounts::ChallengesProgressHighlights{5, 40}; });
}

TEST_F(HomeJourney, EventButtonsTakeTheirPlacesAsTheyArriveAndAFailureShowsNothing) {
    // Holds back the first source until the test releases it, so that its button arrives after the
    // others.
    const Completion<> arena;
    LiveOpsSources = {
        [&](ILiveOpsButtons& list, std::stop_token) -> Task<> {
            co_await arena.Wait();
            list.ShowFirst("EnergyHeader");
        },
        [](ILiveOpsButtons&, std::stop_token) -> Task<> { throw std::runtime_error("unreachable"); },
        [](ILiveOpsButtons& list, std::stop_token) {
            // At the top for now. EnergyHeader also asks for the first place but comes later, so
            // it ends up above this one, and the counter stays last.
            list.ShowFirst("PlayerProfileButton");
            list.ShowLast("CounterView", QVariant(7));
            return CompletedTask();
        },
    };
    Start();
    WaitForText("CounterView/count", "7");
    arena.TrySetResult();
    Wait("EnergyHeader");
    Advance(1s);
    // Scene coordinates make the heights comparable whatever parent each button has.
    const auto top = [this](const char* name) { return Item(name).mapToScene({}).y(); };
    EXPECT_LT(top("EnergyHeader"), top("PlayerProfileButton"));
    EXPECT_LT(top("PlayerProfileButton"), top("CounterView"));
    EXPECT_THAT(Get<CounterViewModel>().Calls, ElementsAre("InitState", "Init"));
}

TEST_F(HomeJourney, SevenHeartsBecomeSevenEnergyOnce) {
    Start();
    const int before = Energy();
    // Puts seven hearts in the store of a running game; the next start finds them and offers the
    // exchange.
    Get<PreferenceStore>().Set(HeartMigrator::KeyPlayerHearts, 7);
    {
        // Must exist before Restart to catch the lines printed during the start.
        const ConsoleWatch console;
        Restart();
        WaitForText("heartAmountText", "7");
        EXPECT_THAT(console.Lines(), testing::IsSupersetOf({"HeartMigrationPopupViewState heartAmount: 7",
                                                            "HeartMigrationPopupViewState energyAmount: 7"}));
    }
    Screenshot("hearts");

    // Restarting with the popup unclaimed must neither pay the energy nor lose the offer, so the
    // claim button is still there to tap.
    Restart();
    EXPECT_EQ(Energy(), before);
    Tap("claimButton");
    // The claim has used up the hearts, so another migration reports false, and the later start
    // shows no popup. Energy has grown by 7 once, with one analytics event over all the restarts.
    EXPECT_FALSE(Get<HeartMigrator>().Migrate());
    Restart();
    Advance(1s);
    EXPECT_FALSE(IsShown("HeartMigrationPopupView"));
    EXPECT_EQ(Energy(), before + 7);
    EXPECT_EQ(Fakes.Analytics.Events.count("hearts_migration"), 1);
}

TEST_F(HomeJourney, TheStageKeepsClearOfANotch) {
    // The second number is kept free at the top and the fourth at the bottom, so home spans from
    // 60 to the window's height less 20.
    Fakes.Device.Insets = {0, 60, 0, 20};
    Start();
    const QQuickItem& home = Item("HomeView");
    const QRectF area = home.mapRectToScene(home.boundingRect());
    EXPECT_NEAR(area.top(), 60, 0.1);
    EXPECT_NEAR(area.bottom(), home.window()->height() - 20, 0.1);
    Tap("settingsButton");
    Wait("SettingsView");
}

} // namespace
} // namespace Chess::Testing

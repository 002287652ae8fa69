#include "core/log/log.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/navigation/loading_scene_animation.h"
#include "ui/framework/navigation/scene_manager.h"
#include "ui_support/screen_test.h"

namespace Chess::Testing {
namespace {

using testing::ElementsAre;

struct Lobby : ContextState<int> {
    ChessScreen OnEnter() override { return ChessScreen::QuickRoomsList; }
    void OnLeave() override {}
};

struct Match : ContextState<int> {
    ChessScreen OnEnter() override { return ChessScreen::Game; }
    void OnLeave() override { Log::Info("leave", this); }
    bool CanShowAdBanner() const override { return true; }
};

struct PlayContext : Context<int> {
    explicit PlayContext(ContextInternal& navigation) : Context(navigation) {}
    using Context::SetState;

    Task<> OnEnter(std::stop_token) override {
        Calls << "enter";
        return EnterGate ? std::exchange(EnterGate, {})->Wait() : CompletedTask();
    }
    Task<> OnLeave() override { return Note("leave"); }
    void OnExit() override { Calls << "exit"; }
    Task<> OnChangeState(std::stop_token) override {
        return Gate ? std::exchange(Gate, {})->Wait() : CompletedTask();
    }
    Task<> Note(const QString& call) {
        Calls << call;
        return CompletedTask();
    }

    QStringList Calls;
    std::optional<Completion<>> Gate;
    /// Held by the next `OnEnter`, as a context that waits for the account would.
    std::optional<Completion<>> EnterGate;
};

struct NavigationTest : ScreenTest {
    NavigationTest() {
        Use<PlayContext>();
        Window->AddStandIn(ChessScreen::QuickRoomsList.Name);
        Window->AddStandIn(ChessScreen::Game.Name);
        QObject::connect(&Get<SceneManager>(), &SceneManager::SceneLoaded,
                         [this](const QString& name) { Loaded << name; });
    }

    PlayContext& Play() { return Get<PlayContext>(); }
    HomeContext& Home() { return Get<HomeContext>(); }
    QStringList History() { return Get<ContextInternal>().History(); }
    template <class T>
    T Finish(Task<T> task) {
        Window->FinishTransition();
        return Await(std::move(task));
    }
    void GoHomeAndIntoAMatch() {
        Home().OpenClansHomeScreen();
        Finish(Play().SetState<Lobby>(1));
        Finish(Play().SetState<Match>(2));
    }

    QStringList Loaded;
};

TEST_F(NavigationTest, TwoQuickNavigationsLoadOnlyTheSecondSceneBehindTheCover) {
    Home().OpenMenuHomeScreen();
    Advance(300ms);
    Home().OpenSettingsScreen();
    Advance(499ms);
    EXPECT_TRUE(Loaded.isEmpty());
    Advance(1ms);
    EXPECT_THAT(Loaded, ElementsAre("SettingsView"));
}

TEST_F(NavigationTest, BackReturnsThroughTheHistoryWithEachStatesData) {
    GoHomeAndIntoAMatch();
    EXPECT_TRUE(Get<ContextInternal>().PreviousStateIs<Lobby>());
    auto first = Play().Back();
    auto second = Home().Back();
    EXPECT_TRUE(Finish(std::move(first)) && Await(std::move(second)));
    EXPECT_THAT(History(), ElementsAre("HomeContextState", "Lobby"));
    EXPECT_EQ(Logs.filter("[AsyncTaskUtils: context-transition]"),
              QStringList({"[AsyncTaskUtils: context-transition] Creating and running",
                           "[AsyncTaskUtils: context-transition] Already in progress, awaiting...",
                           "[AsyncTaskUtils: context-transition] Completed with result: True"}));
    EXPECT_EQ(Play().Data(), 1);

    EXPECT_FALSE(Finish(Play().Back<Match>()));
    EXPECT_TRUE(Finish(Play().Back<HomeContextState>()));
    EXPECT_EQ(Home().Data().MenuDesiredTabId, NavigationBarTab::CLANS);
    EXPECT_FALSE(Finish(Play().Back()));
    EXPECT_THAT(Play().Calls, ElementsAre("enter", "leave"));
}

TEST_F(NavigationTest, ExitGoesToAnotherContextsScreenOrElseAsksTheContext) {
    GoHomeAndIntoAMatch();
    EXPECT_THROW(Finish(Home().Exit()), ContextException);
    EXPECT_TRUE(Finish(Play().Exit()));
    EXPECT_THAT(History(), ElementsAre("HomeContextState"));

    Finish(Play().SetState<Lobby>(1, true));
    Play().Calls.clear();
    EXPECT_TRUE(Finish(Play().Exit()));
    EXPECT_THAT(Play().Calls, ElementsAre("leave", "exit"));
}

TEST_F(NavigationTest, TheCurrentStateIsOnlyUpdatedAndForgetsItsListenersWhenLeft) {
    const PageData page{CategoryId::Facts, PageType::Content, "castling"};
    Home().OpenBookHomeScreen(page);
    Window->FinishTransition();
    std::vector<HomeContextData> heard;
    QObject::connect(Home().State(), &ContextStateBase::OnUpdate, [&] { heard.push_back(Home().Data()); });
    Home().OpenShopHomeScreen(ShopTabID::GOLD);
    Window->FinishTransition();
    EXPECT_THAT(Loaded, ElementsAre("HomeView"));

    Home().OpenSettingsScreen();
    Finish(Home().Back());
    Home().OpenMenuHomeScreen();
    EXPECT_THAT(heard, ElementsAre(HomeContextData{NavigationBarTab::SHOP, ShopTabID::GOLD, page}));
}

TEST_F(NavigationTest, ANewRequestCancelsOneThatHasNotLeftItsStateYet) {
    const Completion<> gate = Play().Gate.emplace();
    auto overtaken = Play().SetState<Lobby>();
    Home().OpenMenuHomeScreen();
    gate.TrySetException(std::make_exception_ptr(TimeoutException()));
    Finish(std::move(overtaken));

    Play().Gate.emplace().TrySetException(std::make_exception_ptr(TimeoutException()));
    EXPECT_THROW(Finish(Play().SetState<Lobby>()), TimeoutException);
    EXPECT_THAT(History(), ElementsAre("HomeContextState"));
}

// What a screen's flows ask before they go on: its popups close, as it is left, with the sign up already.
TEST_F(NavigationTest, TheScreenIsLeavingFromTheStartOfAChangeUntilItsSceneIsGone) {
    const ContextInternal& navigation = Get<ContextInternal>();
    Home().OpenMenuHomeScreen();
    Window->FinishTransition();
    EXPECT_FALSE(navigation.IsLeavingScreen());

    Window->AddStandIn("Popup");
    std::optional<bool> wasLeavingAsThePopupClosed;
    Ui().ShowPopup("Popup", {}, [&] { wasLeavingAsThePopupClosed = navigation.IsLeavingScreen(); });
    // The next screen's view models start as its scene loads, and they are not the ones leaving.
    std::optional<bool> wasLeavingAsTheSceneLoaded;
    QObject::connect(&Get<SceneManager>(), &SceneManager::SceneLoaded,
                     [&] { wasLeavingAsTheSceneLoaded = navigation.IsLeavingScreen(); });
    Home().OpenSettingsScreen();
    EXPECT_EQ(wasLeavingAsThePopupClosed, true);
    Advance(LoadingSceneAnimation::FadeDuration - 1ms);
    EXPECT_TRUE(navigation.IsLeavingScreen());
    Advance(1ms);
    EXPECT_THAT(Loaded, ElementsAre("HomeView", "SettingsView"));
    EXPECT_EQ(wasLeavingAsTheSceneLoaded, false);
    EXPECT_FALSE(navigation.IsLeavingScreen());
}

// A change given up before it leaves: the screen that stays is not left, and when a newer change took over,
// that one's screen is.
TEST_F(NavigationTest, AChangeGivenUpLeavesTheScreenThatStaysUnmarked) {
    const ContextInternal& navigation = Get<ContextInternal>();
    Home().OpenMenuHomeScreen();
    Window->FinishTransition();

    Play().Gate.emplace().TrySetException(std::make_exception_ptr(TimeoutException()));
    EXPECT_THROW(Finish(Play().SetState<Lobby>()), TimeoutException);
    EXPECT_THAT(History(), ElementsAre("HomeContextState"));
    EXPECT_FALSE(navigation.IsLeavingScreen());

    const Completion<> gate = Play().Gate.emplace();
    auto overtaken = Play().SetState<Lobby>();
    EXPECT_TRUE(navigation.IsLeavingScreen());
    Home().OpenSettingsScreen();
    gate.TrySetException(std::make_exception_ptr(TimeoutException()));
    EXPECT_TRUE(navigation.IsLeavingScreen());
    Finish(std::move(overtaken));
    EXPECT_THAT(History(), ElementsAre("HomeContextState", "SettingsContextState"));
    EXPECT_FALSE(navigation.IsLeavingScreen());
}

// A newer change of screen leaves a state whose scene was still to load behind the cover, and then waits as
// it enters its context: the left scene is not loaded, whose view models would start over the next screen,
// and the cover stays up until the newer scene is loaded. A change that only announced itself leaves the
// load alone, and one that fails after leaving lowers the cover over the scene there is.
TEST_F(NavigationTest, AStateLeftBeforeItsSceneLoadedIsNotLoadedLate) {
    const ContextInternal& navigation = Get<ContextInternal>();
    const LoadingSceneAnimation& cover = Get<LoadingSceneAnimation>();
    Finish(Play().SetState<Lobby>());
    Home().OpenSettingsScreen();
    Advance(LoadingSceneAnimation::FadeDuration / 2);
    const Completion<> entered = Play().EnterGate.emplace();
    auto match = Play().SetState<Match>();
    Advance(LoadingSceneAnimation::FadeDuration);
    EXPECT_THAT(Loaded, ElementsAre("QuickRoomsView"));
    EXPECT_TRUE(cover.IsCovering());
    EXPECT_TRUE(navigation.IsLeavingScreen());
    entered.TrySetResult();
    Finish(std::move(match));
    EXPECT_THAT(Loaded, ElementsAre("QuickRoomsView", "GameScene"));
    EXPECT_FALSE(cover.IsCovering() || navigation.IsLeavingScreen());

    Home().OpenSettingsScreen();
    Advance(LoadingSceneAnimation::FadeDuration / 2);
    const Completion<> announced = Play().Gate.emplace();
    auto givenUp = Play().SetState<Lobby>();
    Advance(LoadingSceneAnimation::FadeDuration / 2);
    EXPECT_EQ(Loaded.back(), "SettingsView");
    announced.TrySetException(std::make_exception_ptr(TimeoutException()));
    EXPECT_THROW(Finish(std::move(givenUp)), TimeoutException);
    EXPECT_FALSE(cover.IsCovering());

    Home().OpenMenuHomeScreen();
    Advance(LoadingSceneAnimation::FadeDuration / 2);
    Play().EnterGate.emplace().TrySetException(std::make_exception_ptr(TimeoutException()));
    EXPECT_THROW(Finish(Play().SetState<Lobby>()), TimeoutException);
    EXPECT_EQ(Loaded.back(), "SettingsView");
    EXPECT_FALSE(cover.IsCovering() || navigation.IsLeavingScreen());
}

TEST_F(NavigationTest, ATransitionClosesPopupsAndShowsTheBannerOnlyWhereAllowed) {
    bool isBannerShown = false;
    QObject::connect(&Get<BannerRequests>(), &BannerRequests::HideBanner, [&] { isBannerShown = false; });
    QObject::connect(&Get<BannerRequests>(), &BannerRequests::ShowBannerAd, [&] { isBannerShown = true; });
    GoHomeAndIntoAMatch();
    EXPECT_TRUE(isBannerShown);

    Window->AddStandIn("Popup");
    Ui().ShowPopup("Popup");
    Home().OpenMenuHomeScreen();
    EXPECT_FALSE(Ui().IsOpen("Popup"));
    Forget(Play().SetState<Match>());
    Home().OpenSettingsScreen();
    Window->FinishTransition();
    EXPECT_FALSE(isBannerShown);
}

// A popup's close action that asks for another screen while a change of screen closes it, as a challenge
// accepted from a notice would, takes over from that change: the screen is left once, and what the action
// brings back is not shown over the screen it asked for.
TEST_F(NavigationTest, AScreenThatAClosingPopupAsksForTakesOverTheChangeOfScreen) {
    GoHomeAndIntoAMatch();
    Play().Calls.clear();
    Window->AddStandIn("Popup");
    Ui().ShowPopup("Popup", {}, [this] {
        Home().OpenSettingsScreen();
        Ui().ShowPopup("Popup");
    });
    Forget(Play().SetState<Lobby>());
    Window->FinishTransition();
    EXPECT_THAT(History(), ElementsAre("HomeContextState", "Lobby", "Match", "SettingsContextState"));
    EXPECT_EQ(Logs.filter("[Match] leave").size(), 1);
    EXPECT_THAT(Play().Calls, ElementsAre("leave"));
    EXPECT_EQ(Get<SceneManager>().ActiveScene(), "SettingsView");
    EXPECT_FALSE(Ui().IsOpen("Popup") || Ui().IsOverlayVisible());
}

} // namespace
} // namespace Chess::Testing

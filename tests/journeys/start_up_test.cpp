/*
 * Takes the game from launch to its home screen while tests hold, fail or add single start-up
 * steps, and checks what the splash shows meanwhile. Such changes go through the service
 * replacement and must be made before the launch. Other tests damage the saved files, minimize the
 * window or start the program as a process of its own to see how it refuses bad arguments. The
 * last ones drive a second game by text commands, beside the one of the test.
 */
#include "app/splash/splash_view_model.h"
#include "core/modules/main_thread_dispatcher_module.h"
#include "journey_support/journey.h"
#include "journey_support/other_player.h"
#include "platform/application_events.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/window/game_window.h"

#include <thread>

namespace Chess::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct StartUp : Journey {
    /// Holds start-up at a step until the result is completed.
    Completion<> HoldAt(StartUpStep step) {
        // Copies of a completion share one state, so the caller's copy releases the step that
        // waits on the captured one.
        const Completion<> gate;
        // Keeps the replacement set before and runs it first. Without that a second call would
        // drop the step held by the first, and several steps couldn't be held at once.
        ReplaceServices = [=, earlier = ReplaceServices](Services& services) {
            if (earlier) {
                earlier(services);
            }
            services.Get<StartUpSteps>().Add(step,
                                             [gate](std::stop_token token) { return gate.Wait(token); });
        };
        return gate;
    }

    void WaitForBar(int value) {
        WaitUntil([&] { return Property("loadingSlider", "value") == value; }, "the bar");
        // The bar stands at each step as soon as it is reached.
        EXPECT_EQ(Property("loadingSlider", "shownValue"), value);
    }

    /// The exit code and the complaint of a game that isn't meant to start.
    std::pair<int, QString> Refusal(const QStringList& arguments) {
        // Runs the real program that lies next to the test's own. Only lines with its "chess: "
        // prefix are kept, so other output doesn't count as a complaint.
        QProcess game;
        game.start(QCoreApplication::applicationDirPath() + "/chess", arguments);
        game.waitForFinished(Duration(1min).count());
        const auto complaints = QString(game.readAllStandardError()).split('\n').filter("chess: ");
        return {game.exitCode(), complaints.join('\n')};
    }
};

TEST_F(StartUp, TheBarPassesEveryStepAndTheAdGetsFiveSeconds) {
    // The gates stand in the order in which the steps are reached: gate 0 holds the bar at 0, and
    // completing it lets the bar go on to 1, and so on up to 4.
    const Completion<> gates[] = {HoldAt(StartUpStep::Consent), HoldAt(StartUpStep::Products),
                                  HoldAt(StartUpStep::Catalogues), HoldAt(StartUpStep::ConnectStore)};
    const auto adThatNeverLoads = HoldAt(StartUpStep::LoadAppOpenAd);
    Launch();
    EXPECT_EQ(Text("loadingText"), "Loading...");
    // Collecting begins only in the course of start-up: it is off on the splash and on once the
    // home screen is there.
    EXPECT_FALSE(Fakes.Analytics.IsCollecting);
    EXPECT_TRUE(Fakes.Device.IsScreenKeptOn);
    for (int step = 0; step < 4; ++step) {
        WaitForBar(step);
        Screenshot("splash");
        gates[step].TrySetResult();
    }
    WaitForBar(4);
    // The ad's gate is never completed. After 4 seconds the bar must still stand at 4, and it
    // reaches 5 only because the step's time runs out.
    Advance(4s);
    EXPECT_EQ(Property("loadingSlider", "value"), 4);
    WaitForBar(5);
    Wait("HomeView");
    EXPECT_TRUE(Fakes.Analytics.IsCollecting);
    EXPECT_EQ(Get<HomeContext>().Data().MenuDesiredTabId, NavigationBarTab::MENU);
}

TEST_F(StartUp, AFailingStepIsReportedAndTheGameGoesOn) {
    for (const StartUpStep step : {StartUpStep::CheckConnection, StartUpStep::Catalogues}) {
        // Completed before the launch, so the step fails as soon as it is reached. Two steps fail
        // this way, but exactly one problem is expected below.
        HoldAt(step).TrySetException(std::make_exception_ptr(std::runtime_error("broken step")));
    }
    Start();
    EXPECT_THAT(TakeProblems(), ElementsAre("Unhandled error: broken step"));
}

TEST_F(StartUp, AnInvitationLeadsToTheFriendsTab) {
    ReplaceServices = [](Services& services) {
        auto& steps = services.Get<StartUpSteps>();
        // Sets the flag during start-up, as the home screen picks its first tab from it; without
        // an invitation that is the menu.
        steps.Add(StartUpStep::FriendInvitation, [&] { steps.WasOpenedByInvitation = true; });
    };
    Start();
    EXPECT_EQ(Get<HomeContext>().Data().MenuDesiredTabId, NavigationBarTab::FRIENDS);
}

TEST_F(StartUp, BackQuitsTheSplash) {
    // Keeps the splash up, so that Back is pressed there and not on the home screen.
    const auto gate = HoldAt(StartUpStep::Products);
    Launch();
    Wait("SplashView");
    Back();
    EXPECT_TRUE(HasQuit());
}

TEST_F(StartUp, DamagedFilesDoNotKeepTheGameFromStarting) {
    // The first run is needed to create the files that are damaged afterwards.
    Start();
    Stop();
    int damaged = 0;
    for (const QFileInfo& info : QDir(LaunchOptions.DataDirectory).entryInfoList(QDir::Files)) {
        QFile file(info.filePath());
        // Opening for writing empties the file, so only the broken text is left. A file counts
        // only if it was really written, and the check below keeps an empty folder from passing.
        damaged += file.open(QIODevice::WriteOnly) && file.write("{\"garb\xff") > 0;
    }
    ASSERT_GT(damaged, 0);
    Start();
}

TEST_F(StartUp, WorkHandedToTheMainThreadRunsOnTheGamesFrames) {
    Start();
    bool hasRun = false;
    // Joining makes sure the work is queued before the frame runs. The test's thread then needs to
    // advance just one frame.
    std::thread([&] { Get<MainThreadDispatcherModule>().Enqueue([&] { hasRun = true; }); }).join();
    Time.Advance(Time.FrameLength());
    EXPECT_TRUE(hasRun);
}

TEST_F(StartUp, MinimizingPausesTheGame) {
    Start();
    const Duration before = Time.Now();
    Game().Window().setWindowStates(Qt::WindowMinimized);
    Time.Advance(1min);
    // The game's clock stands still while minimized, so the minute that was advanced adds nothing.
    EXPECT_EQ(Time.Now(), before);
    EXPECT_FALSE(Get<ApplicationEvents>().IsFocused());
    Game().Window().setWindowStates(Qt::WindowNoState);
    EXPECT_FALSE(Get<ApplicationEvents>().IsPaused());
    EXPECT_TRUE(Logged("[ApplicationComponent] OnApplicationFocus: False") &&
                Logged("[ApplicationComponent] OnApplicationFocus: True"));
}

TEST_F(StartUp, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    Start();
    const QTemporaryDir folder;
    QFile config(folder.filePath("config.json"));
    // Flushed because another process reads the file while it is still open here.
    ASSERT_TRUE(config.open(QIODevice::WriteOnly) && config.write("{broken") > 0 && config.flush());
    // Each case pairs arguments with a text the complaint must contain. The first needs the game
    // started above, which is using that data directory; the second asks for a folder below a
    // plain file, where none can be made.
    const std::pair<QStringList, std::string> cases[] = {
        {{"--data-dir", LaunchOptions.DataDirectory}, LaunchOptions.DataDirectory.toStdString()},
        {{"--data-dir", config.fileName() + "/below"}, "config.json/below"},
        {{"--data-dir", folder.path(), "--config", config.fileName()}, "not a JSON object"},
        {{"--backend", "nowhere"}, "--backend"},
        {{"--colour"}, "colour"},
    };
    for (const auto& [arguments, reason] : cases) {
        const auto [exitCode, complaint] = Refusal(arguments);
        EXPECT_EQ(exitCode, 1);
        EXPECT_THAT(complaint.toStdString(), HasSubstr(reason));
        EXPECT_FALSE(complaint.contains('\n'));
    }
    // Within this process a second application is refused by an exception instead of an exit code.
    EXPECT_THROW(Application({.DataDirectory = folder.path()}, Time), std::logic_error);
}

TEST_F(StartUp, ASecondGameCanBeDrivenLineByLine) {
    Start();
    OtherPlayer other(*this);
    other.Do("wait HomeView");
    other.Do("open dialog NotIdentifiedErrorDialog");
    other.Do("advance 1");
    // An entry of the list gives the item's name, what can be done with it and its text in quotes.
    EXPECT_THAT(other.Do("list"), testing::Contains("acceptButton [tap] \"OK\""));
    other.Do("tap NotIdentifiedErrorDialog/acceptButton");
    other.Do("gone NotIdentifiedErrorDialog");
    // An unknown command must throw, so that a misspelt one can't pass unnoticed.
    EXPECT_THROW(other.Do("dance"), Driving::DriverError);
}

// A game on a backend that it doesn't run itself can't skip time: the backend's clock goes by the machine's,
// and a game ahead of it would take what it dates, such as the end of a friend's challenge, for past.
TEST_F(StartUp, ASecondGameOnThisBackendLetsTimeGoByAsItWouldForAPlayer) {
    Start();
    OtherPlayer other(*this, {"--backend", Server().Url().toString()});
    other.Do("wait HomeView");
    const QTemporaryDir folder;
    // Pairs each command with the least real time it must take; a screenshot first lets the screen
    // settle.
    const std::pair<QString, Duration> commands[] = {
        {"advance 2", 2s},
        {"shot " + folder.filePath("home.png"), Driving::Driver::SettleTime},
    };
    for (const auto& [command, duration] : commands) {
        // Measured on the machine's clock, as the test's own Time could be advanced without any
        // waiting.
        const auto start = std::chrono::steady_clock::now();
        other.Do(command);
        EXPECT_GE(std::chrono::steady_clock::now() - start, duration) << command.toStdString();
    }
}

} // namespace
} // namespace Chess::Testing

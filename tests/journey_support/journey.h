#pragma once

#include "core/log/log.h"
#include "driver/driver.h"
#include "driver/problem_watch.h"
#include "fixture/fake_platform.h"
#include "runtime/json.h"
#include "support/async.h"

#include <QTemporaryDir>

namespace Chess::Testing {

/// The real game in a real window, with a data folder of its own, played through the `Driver`.
/// A QML warning, an unhandled error or a missing text fails the test.
///
///     TEST_F(Journey, TheSettingsOpenFromTheMenu) {
///         Start();
///         Tap("settingsButton");
///         Wait("SettingsView");
///         Screenshot("settings");
///     }
///
/// Time moves only while the driver waits or advances.
class Journey : public testing::Test, public Driving::Driver {
protected:
    Journey();
    ~Journey() override;

    /// Starts the game and waits for the home scene.
    void Start();
    /// Starts the game and waits for nothing.
    void Launch();
    void Stop();
    /// The files and the time stay.
    void Restart(Duration closedFor = {});

    /// Waits for a full-screen ad, sits through it and closes it.
    void WatchAd();
    /// Makes the next interstitial show, for a player who consented to ads.
    void DueForAnAd();

    /// For arranging and checking what a player can't see.
    template <class T>
    T& Get() {
        return Game().Get<T>();
    }
    Application& Game() { return _game.value(); }
    /// The game's own backend, whose clock moves with the game's. Its `Url` is for an `OtherPlayer`.
    Backend::BackendThread& Server() { return *Game().OwnBackend(); }
    /// The backend makes its answers to the next requests whose path starts with this, as "/rooms/rooms", up
    /// to that many, but sends them only at `ReleaseReplies`; the rest, and the game's time, go on. Release
    /// within the few seconds a connection may stay idle.
    void HoldReplies(const QString& pathPrefix, qsizetype count = 1);
    /// Waits, in a player's time, until that many answers are held.
    void WaitForHeldReplies(qsizetype count = 1);
    void ReleaseReplies();
    /// Sends the held answer to the latest request only.
    void ReleaseLatestReply();
    /// Sends the held answer to the earliest request only.
    void ReleaseOldestReply();
    bool HasQuit() const { return _hasQuit; }
    bool Logged(const QString& text) const;
    /// So that `Logged` looks only at what comes next.
    void ForgetLog();
    /// The warnings and unhandled errors so far, which then no longer fail the test.
    QStringList TakeProblems() { return _problems.Take(); }

    /// Lets a second pass, and saves NAME.png in the folder that CHESS_SCREENSHOTS names, if it is set, with
    /// the test's suite and name in front. Beside it NAME.txt holds `List()`, the views in view from the back
    /// to the front, and the texts in view with their boxes.
    void Screenshot(const QString& name);
    /// Both currency headers show their plus and take taps: nothing that covered them holds them still.
    void ExpectCurrencyHeadersFree();

    /// These count from the next start. `Remote` overrides remote values: `Remote["gold_hint_cost"] = 50`.
    Options LaunchOptions;
    Json Remote = Json::object();
    Application::Registration ReplaceServices;
    /// The stored answer to the consent sheet: unless it is a yes, no ad or video loads. With none, the sheet
    /// asks. The rate question is put off too, until a test erases its first interval from `Remote`.
    std::optional<bool> ConsentsToAds = false;

    Clock Time{Clock().UtcNow()};
    /// What would reach outside the game.
    struct {
        FakeAnalytics Analytics;
        FakeDevice Device;
        FakeAudioOutput Audio;
    } Fakes;

private:
    void TearDown() override;
    void UseTestServices(Services& services);

    Driving::ProblemWatch _problems;
    QTemporaryDir _folder;
    mutable std::mutex _logMutex;
    QStringList _log;
    Log::ConsoleScope _console;
    std::optional<Application> _game;
    bool _hasQuit = false;
};

} // namespace Chess::Testing

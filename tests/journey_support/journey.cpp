/*
 * Runs the real game for a journey test and takes it down again, with a fixed seed, a manual
 * clock, a data folder of its own and fakes for what reaches outside. `Launch` builds the
 * application, which calls `UseTestServices` to swap the services in, and then attaches the
 * driver; `Stop` goes the other way and also serves `Restart` and `TearDown`. The console
 * callback, `Logged`, `ForgetLog` and `TearDown` share `_log` and take `_logMutex` for it. The
 * calls on held replies run inside the backend through `Server().Run`, so `HoldReplies` has to
 * come before the request whose answer it is to keep.
 */
#include "journey_support/journey.h"

#include "account/storage/stats.h"
#include "backend/backend_thread.h"
#include "backend/http/listener.h"
#include "core/config/app_config.h"
#include "core/texts/localization_manager.h"
#include "driver/item_search.h"
#include "platform/application_events.h"
#include "platform/sandbox/sandbox_ads.h"
#include "platform/sandbox/sandbox_consent.h"
#include "runtime/random.h"
#include "shop/ads/advertisement.h"
#include "ui/framework/view/view.h"
#include "ui/framework/window/game_window.h"

#include <QThreadPool>

#include <iostream>

namespace Chess::Testing {
namespace {

// Goes both to the backend's options and to the game's `Random`.
constexpr std::uint64_t Seed = 1;
constexpr qsizetype ShownLogLines = 30;
constexpr qreal FaintestOpacity = 0.01;

/// For looking over a screenshot by machine: the views in view from the back to the front, and every text in
/// view with its box, so that a clipped, elided or empty one shows.
void DescribeShown(const QQuickItem& item, QStringList& views, QStringList& texts) {
    // Returning before the children are visited leaves out the whole subtree of a hidden item. The
    // opacity compared is the item's own, not multiplied by that of its parents.
    if (!item.isVisible() || item.opacity() <= FaintestOpacity) {
        return;
    }
    if (const auto* view = qobject_cast<const View*>(&item); view && !view->viewName().isEmpty()) {
        views.append(view->viewName());
    }
    if (item.inherits("QQuickText") && Driving::IsInView(item)) {
        // The text goes in last, so that something like "%2" in it isn't filled in by a later
        // `arg`. `simplified` folds its line breaks, which keeps an entry to one line of the list.
        const QString line = QString("%1 w=%2 h=%3 cw=%4 ch=%5 elide=%6 wrap=%7 truncated=%8 \"%9\"")
                                 .arg(item.objectName().isEmpty() ? "-" : item.objectName())
                                 .arg(qRound(item.width()))
                                 .arg(qRound(item.height()))
                                 .arg(qRound(item.property("contentWidth").toReal()))
                                 .arg(qRound(item.property("contentHeight").toReal()))
                                 .arg(item.property("elide").toInt())
                                 .arg(item.property("wrapMode").toInt())
                                 .arg(item.property("truncated").toBool() ? 1 : 0)
                                 .arg(item.property("text").toString().simplified());
        texts.append(line);
    }
    const QList<QQuickItem*> children = ChildrenBackToFront(item);
    for (const QQuickItem* child : children) {
        DescribeShown(*child, views, texts);
    }
}

/// A run of equal lines, such as the copies that an outlined text draws one on another, or the rows of a
/// list, becomes one line with a count.
QStringList Collapsed(const QStringList& lines) {
    QStringList collapsed;
    // `end` always moves past `start`, since a line equals itself, so the loop comes to an end.
    // Only neighbours merge: a, a, b gives "a (x2)", b, while a, b, a stays as three lines.
    for (qsizetype start = 0, end = 0; start < lines.size(); start = end) {
        while (end < lines.size() && lines[end] == lines[start]) {
            ++end;
        }
        collapsed.append(end - start > 1 ? QString("%1 (x%2)").arg(lines[start]).arg(end - start)
                                         : lines[start]);
    }
    return collapsed;
}

} // namespace

// The callback locks because the log is written and read under one mutex. `_logMutex` and `_log`
// are declared before `_console`, so they exist before the first line can arrive and outlast the
// callback.
Journey::Journey()
    : _console([this](LogLevel, const QString& line) {
          const std::scoped_lock lock(_logMutex);
          _log.append(line);
      }) {
    LaunchOptions.DataDirectory = _folder.filePath("data");
    LaunchOptions.OwnBackend = {.Seed = Seed, .IsClockManual = true};
    Remote["rate_app_first_time_interval"] = std::numeric_limits<int>::max();
    // No timed event runs, until a test erases its key and so takes the backend's schedule.
    Remote["live_ops_events_v2"] = "[]";
    Remote["live_ops_events_v3"] = "{}";
    Remote["tournament_data"] = "{}";
}

Journey::~Journey() {
    // The body of the destructor runs before `_game` is destroyed, so the driver lets go of a game
    // that still exists.
    Detach();
}

void Journey::Start() {
    Launch();
    Wait("HomeView");
}

void Journey::Launch() {
    // Cleared here so that a quit from the last run isn't reported for the new one.
    _hasQuit = false;
    _game.emplace(LaunchOptions, Time, [this](Services& services) { UseTestServices(services); });
    QObject::connect(&Get<ApplicationEvents>(), &ApplicationEvents::QuitRequested,
                     [this] { _hasQuit = true; });
    Attach(*_game);
}

void Journey::Stop() {
    // A test may have stopped the game itself before `TearDown` stops it again, and then there is
    // no game to ask for missing texts.
    if (_game) {
        EXPECT_THAT(Get<LocalizationManager>().MissingKeys(), testing::IsEmpty());
    }
    Detach();
    _game.reset();
    // `Time` belongs to the journey and outlives the game, so a pause left on it would carry over
    // into the next start.
    Time.SetPaused(false);
    // Work still in the global pool is finished before the last `Settle`, so that it doesn't run
    // on into the next start.
    QThreadPool::globalInstance()->waitForDone();
    Settle();
}

void Journey::Restart(Duration closedFor) {
    Stop();
    // The time passes between the two runs, with no game there to live through it: the next start
    // finds the clock already moved.
    Time.Advance(closedFor);
    Start();
}

void Journey::WatchAd() {
    Wait("fullScreenAd");
    // The ad is closed after its time to the reward has passed, so the reward is earned by then.
    Advance(Get<SandboxAds>().TimeToReward());
    Tap("closeAdButton");
    WaitGone("fullScreenAd");
}

void Journey::DueForAnAd() {
    auto& stats = Get<Accounts::Stats>().Stored;
    stats.PlayerReturnsCount.Set(2);
    stats.GamesPlayedForAds.Set(30);
    stats.GamesPlayedWithoutInterstitialForAds.Set(5);
    Get<Shop::Advertisement>().LoadAds();
    Advance(1s);
}

void Journey::HoldReplies(const QString& pathPrefix, qsizetype count) {
    Server().Run([&](Services& backend) { backend.Get<Backend::Listener>().Hold(pathPrefix, count); });
}

void Journey::WaitForHeldReplies(qsizetype count) {
    // Time skipped while the game waits would run out the request.
    SetSkipsTime(false);
    WaitUntil(
        [&] {
            // `held` is a local that the lambda writes and the next line reads, so this counts on
            // `Run` returning after the lambda has run.
            qsizetype held = 0;
            Server().Run([&](Services& backend) { held = backend.Get<Backend::Listener>().HeldCount(); });
            return held >= count;
        },
        "the backend's answer to be held");
    SetSkipsTime(true);
}

void Journey::ReleaseLatestReply() {
    Server().Run([](Services& backend) { backend.Get<Backend::Listener>().ReleaseLatest(); });
}

void Journey::ReleaseOldestReply() {
    Server().Run([](Services& backend) { backend.Get<Backend::Listener>().ReleaseOldest(); });
}

void Journey::ReleaseReplies() {
    Server().Run([](Services& backend) { backend.Get<Backend::Listener>().Release(); });
}

bool Journey::Logged(const QString& text) const {
    const std::scoped_lock lock(_logMutex);
    // `filter` looks for the text anywhere in a line and minds upper and lower case.
    return !_log.filter(text).isEmpty();
}

void Journey::ForgetLog() {
    const std::scoped_lock lock(_logMutex);
    _log.clear();
}

void Journey::Screenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("CHESS_SCREENSHOTS");
    if (folder.isEmpty()) {
        // The game runs on as long as for a shot, so that a journey goes the same way with shots or without.
        Advance(SettleTime);
        return;
    }
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // Gives a name such as "Suite.Test.settings". Names of parameterised tests contain slashes,
    // which would otherwise be taken for folders.
    const QString file = QDir(folder).filePath(
        QString("%1.%2.%3").arg(test.test_suite_name(), test.name(), name).replace('/', '_'));
    QDir().mkpath(folder);
    Shot(file + ".png");
    QStringList views;
    QStringList texts;
    DescribeShown(*Game().Window().contentItem(), views, texts);
    QFile list(file + ".txt");
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text)) {
        throw Driving::DriverError("Cannot write " + list.fileName());
    }
    // The empty last entry makes the file end with a line break.
    list.write(QStringList{"# " + name, "## screen", List().join('\n'), "## views",
                           Collapsed(views).join('\n'), "## texts", Collapsed(texts).join('\n'), ""}
                   .join('\n')
                   .toUtf8());
}

void Journey::ExpectCurrencyHeadersFree() {
    for (const QString header : {"goldHeader", "energyHeader"}) {
        EXPECT_TRUE(CanTap(header)) << header.toStdString();
        EXPECT_EQ(Item(header).findChild<QQuickItem*>("addIcon")->opacity(), 1) << header.toStdString();
    }
}

void Journey::TearDown() {
    if (HasFailure() && _game) {
        // Taken before the lock: the console callback locks the same mutex, so a line logged from
        // within `List` would lock it twice.
        const QString screen = List().join('\n');
        const std::scoped_lock lock(_logMutex);
        std::cerr << "The log ends with:\n"
                  << _log.last(std::min(_log.size(), ShownLogLines)).join('\n').toStdString()
                  << "\nThe screen shows:\n"
                  << screen.toStdString() << '\n';
    }
    // The game is stopped before the problems are taken, so that a warning given while it closes
    // fails the test too.
    Stop();
    for (const QString& problem : TakeProblems()) {
        ADD_FAILURE() << problem.toStdString();
    }
}

void Journey::UseTestServices(Services& services) {
    Log::SetEnabled(true);
    // Merges key by key: what `Remote` names replaces the override of that key, and other
    // overrides stay.
    services.Get<AppConfig>().RcOverride.update(Remote);
    services.Add<Random>([](Services&) { return std::make_unique<Random>(Seed); });
    services.AddExisting<Analytics>(Fakes.Analytics);
    services.AddExisting<Device>(Fakes.Device);
    services.AddExisting<AudioOutput>(Fakes.Audio);
    // This asks whether there is an answer, not whether it is a yes: false is stored as a refusal,
    // and only an empty value stores nothing.
    if (ConsentsToAds) {
        SandboxConsent::StoreAnswer(services.Get<DataFolder>(), *ConsentsToAds);
    }
    // Comes last, so that a test can replace even the fakes registered above.
    if (ReplaceServices) {
        ReplaceServices(services);
    }
}

} // namespace Chess::Testing

#include "journey_support/journey.h"

#include "core/config/app_config.h"
#include "core/texts/localization_manager.h"
#include "platform/application_events.h"
#include "platform/sandbox/sandbox_ads.h"
#include "platform/sandbox/sandbox_consent.h"
#include "runtime/random.h"

#include <QThreadPool>

#include <iostream>

namespace Chess::Testing {
namespace {

constexpr std::uint64_t Seed = 1;
constexpr qsizetype ShownLogLines = 30;

} // namespace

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
    Detach();
}

void Journey::Start() {
    Launch();
    Wait("HomeView");
}

void Journey::Launch() {
    _hasQuit = false;
    _game.emplace(LaunchOptions, Time, [this](Services& services) { UseTestServices(services); });
    QObject::connect(&Get<ApplicationEvents>(), &ApplicationEvents::QuitRequested,
                     [this] { _hasQuit = true; });
    Attach(*_game);
}

void Journey::Stop() {
    if (_game) {
        EXPECT_THAT(Get<LocalizationManager>().MissingKeys(), testing::IsEmpty());
    }
    Detach();
    _game.reset();
    Time.SetPaused(false);
    QThreadPool::globalInstance()->waitForDone();
    Settle();
}

void Journey::Restart(Duration closedFor) {
    Stop();
    Time.Advance(closedFor);
    Start();
}

void Journey::WatchAd() {
    Wait("fullScreenAd");
    Advance(Get<SandboxAds>().TimeToReward());
    Tap("closeAdButton");
    WaitGone("fullScreenAd");
}

bool Journey::Logged(const QString& text) const {
    const std::scoped_lock lock(_logMutex);
    return !_log.filter(text).isEmpty();
}

void Journey::ForgetLog() {
    const std::scoped_lock lock(_logMutex);
    _log.clear();
}

void Journey::Screenshot(const QString& name) {
    Advance(1s);
    if (const QString folder = qEnvironmentVariable("CHESS_SCREENSHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        Shot(QDir(folder).filePath(name + ".png"));
    }
}

void Journey::TearDown() {
    if (HasFailure() && _game) {
        const QString screen = List().join('\n');
        const std::scoped_lock lock(_logMutex);
        std::cerr << "The log ends with:\n"
                  << _log.last(std::min(_log.size(), ShownLogLines)).join('\n').toStdString()
                  << "\nThe screen shows:\n"
                  << screen.toStdString() << '\n';
    }
    Stop();
    for (const QString& problem : TakeProblems()) {
        ADD_FAILURE() << problem.toStdString();
    }
}

void Journey::UseTestServices(Services& services) {
    Log::SetEnabled(true);
    services.Get<AppConfig>().RcOverride.update(Remote);
    services.Add<Random>([](Services&) { return std::make_unique<Random>(Seed); });
    services.AddExisting<Analytics>(Fakes.Analytics);
    services.AddExisting<Device>(Fakes.Device);
    services.AddExisting<AudioOutput>(Fakes.Audio);
    if (ConsentsToAds) {
        SandboxConsent::StoreAnswer(services.Get<DataFolder>(), *ConsentsToAds);
    }
    if (ReplaceServices) {
        ReplaceServices(services);
    }
}

} // namespace Chess::Testing

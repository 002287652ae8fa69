/*
 * Assembles the game from its options, keeps it in step with the window and takes it down again.
 * The constructor's order matters: services are declared, optionally replaced and created before
 * the platform settings, the window and the start-up steps use them. Later changes of the window
 * or the application meet in `UpdateForeground`, which pauses or resumes the clock and tells the
 * listeners.
 */
#include "app/application.h"

#include "app/features/features.h"
#include "core/log/bool_text.h"
#include "core/log/log.h"
#include "core/module.h"
#include "online/service/service.h"
#include "platform/application_events.h"
#include "platform/application_info.h"
#include "platform/backend_link/module.h"
#include "platform/crash_reporter.h"
#include "platform/device.h"
#include "platform/module.h"
#include "platform/start_up_dependencies.h"
#include "ui/framework/module.h"
#include "ui/framework/navigation/chess_screen.h"
#include "ui/framework/navigation/scene_manager.h"
#include "ui/framework/window/game_window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace Chess {
namespace {

constexpr QSize PreferredWindow(540, 960);
/// What the start-up's own log lines and breadcrumbs are headed with.
constexpr auto Prefix = "ApplicationComponent";
constexpr qreal LargestShareOfScreen = 0.9;

bool isInstanceAlive = false;

} // namespace

Application::SoleInstance::SoleInstance() {
    // The flag is set in the same step that tests it. When a second instance throws here, its
    // destructor doesn't run, so the flag of the living one stays set.
    if (std::exchange(isInstanceAlive, true)) {
        throw std::logic_error("ApplicationComponent is reserved only for PreloadScene, don't use it.");
    }
}

Application::SoleInstance::~SoleInstance() {
    isInstanceAlive = false;
}

Application::Application(const Options& options, Clock& clock, const Registration& replaceServices)
    : _folder(options.DataDirectory) {
    _folder.SetDamageReport([](const QString& line) { Log::Error(line, "DataFolder", Log::Breadcrumb); });
    DeclareServices(options, clock);
    // Comes after the declarations, so there is something to replace, and before `CreateAll`
    // creates the services.
    if (replaceServices) {
        replaceServices(_services);
    }
    _services.CreateAll();
    ApplyPlatformSettings();
    OpenWindow();
    ReportUnhandledErrors();
    // The constructor doesn't wait for the start-up: `Start` is a coroutine that goes on after the
    // window is open.
    Forget(Start());
}

Application::~Application() {
    RenewLifetime();
    // The window was built on the services, so it goes while they still exist; as a member,
    // `_services` outlives this body.
    _window.reset();
    Get<Online::Service>().Dispose();
    // The installed handler captures `this`, so the earlier one has to be back in place before the
    // object is gone.
    SetUnhandledErrorHandler(std::move(_outerErrorHandler));
}

void Application::Skip(Duration duration) {
    Get<Clock>().Advance(duration);
    // The backend was given its own start time, so it has to be moved along whenever the game's
    // clock jumps.
    _backend->KeepUpWith(Get<Clock>().UtcNow());
}

void Application::ChooseBackend(const Options& options, AppConfig& config, const Clock& clock) {
    Backend::Options own = options.OwnBackend;
    // The folder and the start time replace whatever the caller's options held, so the backend's
    // data lies under the game's folder and both start at the same time.
    own.DataDirectory = _folder.PathOf("backend");
    own.StartTime = clock.UtcNow();
    _backend.emplace(options.BackendUrl, config, std::move(own));
}

void Application::DeclareServices(const Options& options, Clock& clock) {
    AppConfig config = AppConfigProvider::GetAppConfig(options.ConfigFile);
    Log::SetEnabled(config.IsDevelopmentMode);
    // Must precede `RegisterBackendLink`, which needs the address of the chosen backend.
    ChooseBackend(options, config, clock);

    RegisterDesktopPlatform(_services, _folder);
    RegisterBackendLink(_services, _backend->Address(), options.Link);
    RegisterCore(_services, config);
    _services.AddExisting(clock);
    _services.Add<Options>([options](Services&) { return std::make_unique<Options>(options); });
    _services.Add<StartUpSteps>();
    RegisterUiFramework(_services);
    WireFeatures(_services, Get<StartUpSteps>());
}

void Application::ApplyPlatformSettings() {
    Get<Device>().KeepScreenOn();
    const auto platform = StartUpDependencies::For(Get<ApplicationInfo>().Target);
    platform.SetNoBackupFlag();
    Get<Clock>().SetFrameRate(platform.TargetFrameRate);
}

void Application::ReportUnhandledErrors() {
    // The handler that was in place before is kept and called after the error is recorded, so an
    // outer owner still hears of it. Without one, the error is printed.
    _outerErrorHandler = SetUnhandledErrorHandler([this](const std::exception_ptr& error) {
        Get<CrashReporter>().RecordFatal(Describe(error));
        if (_outerErrorHandler) {
            _outerErrorHandler(error);
        } else {
            qWarning().noquote() << "Unhandled error:" << Describe(error);
        }
    });
}

void Application::OpenWindow() {
    _window = std::make_unique<GameWindow>(_services, Get<StartUpSteps>().FirstViews +
                                                          QStringList(ChessScreen::Splash.Name));
    _window->setTitle(Get<ApplicationInfo>().ProductName);
    _window->setIcon(QIcon(":/art/brand/app_icon.svg"));
    const QSize room = _window->screen()->availableSize() * LargestShareOfScreen;
    // Fits the preferred size into 90% of the free screen and keeps its shape. With 1920x1040
    // free, the room is 1728x936, bounded to 540x936, which gives a window of 526x936. A bigger
    // screen doesn't enlarge it past 540x960.
    _window->resize(PreferredWindow.scaled(room.boundedTo(PreferredWindow), Qt::KeepAspectRatio));
    _window->show();

    Observe(*_window, &QWindow::windowStateChanged, [this] { UpdateForeground(); });
    Observe(*qGuiApp, &QGuiApplication::applicationStateChanged, [this] { UpdateForeground(); });
}

// Another window being active is no reason to pause: two games may be playing each other side by side.
void Application::UpdateForeground() {
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    const bool isAway = _window->windowStates().testFlag(Qt::WindowMinimized) ||
                        state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
    auto& events = Get<ApplicationEvents>();
    // Both observed signals may report the same change, for instance on minimising; this lets only
    // a real switch through, so listeners hear of it once.
    if (isAway == events.IsPaused()) {
        return;
    }
    // The clock switches before the events go out, so their listeners find it already stopped or
    // running again.
    Get<Clock>().SetPaused(isAway);
    Log::Info(Format("OnApplicationFocus: {}", BoolText(!isAway)), Prefix, Log::Breadcrumb);
    events.SetFocused(!isAway);
    Log::Info(Format("OnApplicationPause: {}", BoolText(isAway)), Prefix, Log::Breadcrumb);
    events.SetPaused(isAway);
}

Task<> Application::Start() {
    // The splash scene is loaded only once the steps from `Window` to `PushConnection` have run;
    // if they end in an exception, it isn't loaded.
    co_await Get<StartUpSteps>().Run(StartUpStep::Window, StartUpStep::PushConnection, Lifetime());
    Get<SceneManager>().LoadScene(ChessScreen::Splash.Name);
}

} // namespace Chess

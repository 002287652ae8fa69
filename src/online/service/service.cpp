/*
 * Sets up the clients and keeps the realtime socket connected as the session and the game's focus
 * change. `Initialize` has to run first: it fills the shared configuration, hands the socket its
 * session callbacks and then completes `_initialized`, for which connecting, disconnecting and
 * requests wait. `ConnectAsync` refreshes the session before it opens the socket, and a timer
 * repeats it when the refresh fails. A second timer delays the disconnection after a loss of
 * focus, so that a short absence need not cost the connection.
 */
#include "online/service/service.h"

#include "core/config/app_config.h"
#include "core/config/game_remote_config.h"
#include "core/log/bool_text.h"
#include "core/log/log.h"
#include "platform/application_events.h"
#include "platform/crash_reporter.h"

namespace Chess::Online {

Service::Service(SocketClient& socketClient, RtsClient& rtsClient, ApiClient& apiClient, Config& config,
                 const GameRemoteConfig& remoteConfig, const AppConfig& appConfig,
                 const ApplicationEvents& application, CrashReporter& crashReporter, Clock& clock)
    : _clients{socketClient, rtsClient, apiClient}, _config(config), _remoteConfig(remoteConfig),
      _appConfig(appConfig), _application(application), _crashReporter(crashReporter), _clock(clock) {}

void Service::Initialize() {
    // Comes first because the clients are set up from the values that it writes into `_config`.
    ReadConfig();
    _clients.Rts.Initialize(_config, _remoteConfig.GetNakamaArenaServerKey());
    // The first callback refreshes the session before giving it; the second gives the present one
    // as it is.
    _clients.Socket.Initialize([this] { return ResolveSession(); },
                               [this] { return _clients.Rts.Session(); });
    LogConnectionEvents();
    // `AwaitConnect` waits for `OnConnected` on the service itself, which the socket's events
    // reach through this step.
    RepeatEventsOf(_clients.Socket);
    Observe(_application, &ApplicationEvents::OnApplicationFocused,
            [this](bool isFocused) { HandleOnApplicationFocused(isFocused); });
    Log::Info("initialized", this);
    // Stays last, since whoever waits for it goes on to use the clients.
    _initialized.TrySetResult();
}

void Service::Dispose() {
    // A retry still pending would otherwise connect the socket again after this disconnection.
    _connectRetry.Stop();
    _clients.Socket.Disconnect();
}

void Service::ReadConfig() {
    const GameRemoteConfig& remote = _remoteConfig;
    // Replaces the whole object, so a field not listed here falls back to its default. The port
    // and scheme come from the app's configuration, the rest from the remote one.
    _config = {
        .socketConnectionTimeoutSec = remote.GetSocketConnectionTimeoutSec(),
        .socketSendTimeoutSec = remote.GetSocketSendTimeoutSec(),
        .socketPingIntervalSec = remote.GetSocketPingIntervalSec(),
        .socketMaxPingFails = remote.GetSocketMaxPingFails(),
        .socketPingSendTimeoutMs = remote.GetSocketPingSendTimeoutMs(),
        .socketPongReceiveTimeoutMs = remote.GetSocketPongReceiveTimeoutMs(),
        .socketMaxReconnectRetries = remote.GetSocketMaxReconnectRetries(),
        .socketReconnectIntervalSec = remote.GetSocketReconnectIntervalSec(),
        .socketCheckConnectionPingSendTimeoutMs = remote.GetSocketCheckConnectionPingSendTimeoutMs(),
        .socketCheckConnectionPongReceiveTimeoutMs = remote.GetSocketCheckConnectionPongReceiveTimeoutMs(),
        .socketBackgroundDisconnectDelayMs = remote.GetSocketBackgroundDisconnectDelayMs(),
        .onlineRequestTimeoutMs = remote.GetOnlineRequestTimeoutMs(),
        .onlineRequestRetries = remote.GetOnlineRequestRetries(),
        .onlineRequestWaitUntilConnectedMs = remote.GetOnlineRequestWaitUntilConnectedMs(),
        .nakamaServerHost = remote.GetNakamaArenaServerUrl(),
        .nakamaServerPort = _appConfig.GameServerPort,
        .nakamaServerScheme = _appConfig.GameServerScheme,
    };
}

void Service::LogConnectionEvents() {
    // The text is captured by value because the observer runs long after this function has
    // returned.
    const auto log = [this](auto event, const QString& text) {
        Observe(_clients.Socket, event, [this, text] { Log::Info(text, this); });
    };
    const auto logWithFlag = [this](auto event, const QString& text) {
        Observe(_clients.Socket, event, [this, text](bool flag) { Log::Info(text + BoolText(flag), this); });
    };
    log(&Service::OnConnectionFailedPermanently, "connection failed permanently");
    logWithFlag(&Service::OnConnected, "socket connected, was reconnected: ");
    logWithFlag(&Service::OnConnectionFailed, "connection failed, will retry: ");
    logWithFlag(&Service::OnDisconnectedUnexpectedly, "disconnected unexpectedly, will retry: ");
    log(&Service::OnDisconnectedExpectedly, "disconnected intentionally");
}

Task<SessionPtr> Service::ResolveSession() {
    Log::Info("resolving session", this);
    try {
        co_await _clients.Rts.RefreshSessionIfNeeded(Lifetime());
    } catch (const std::exception&) {
        Log::Error(Format("Unable to refresh session: {0}", DescribeFully(std::current_exception())), this);
        ReportFailedRefresh(std::current_exception());
    }
    // Reached after a failed refresh too, so the socket may be given a session that wasn't
    // renewed.
    co_return _clients.Rts.Session();
}

void Service::ReportFailedRefresh(const std::exception_ptr& error) {
    _crashReporter.AddBreadcrumb("Connect() could not refresh session");
    _crashReporter.RecordException(DescribeFully(error));
}

Task<bool> Service::ConnectAsync(std::stop_token token) {
    _crashReporter.AddBreadcrumb("Connecting to Nakama socket");
    // Outside the `try`, so a cancellation during this wait is raised, whereas one during the
    // refresh returns false.
    co_await _initialized.Wait(token);
    try {
        co_await _clients.Rts.RefreshSessionIfNeeded(token);
    } catch (const std::exception&) {
        ReportFailedRefresh(std::current_exception());
        // Without another try the socket would stay down, offline for good, until some request connects.
        if (!token.stop_requested()) {
            // The retry runs without the first caller's token, so a later stop of that token
            // doesn't end it. With an interval of 5, a refresh that keeps failing is tried again 5
            // seconds after each failure.
            _connectRetry = _clock.After(std::chrono::seconds(_config.socketReconnectIntervalSec),
                                         [this] { Forget(ConnectAsync()); });
        }
        co_return false;
    }
    // The session is ready, so a retry left by an earlier failure would only connect a second
    // time.
    _connectRetry.Stop();
    co_return co_await _clients.Socket.Connect();
}

Task<> Service::Disconnect(bool invalidateSession) {
    co_await _initialized.Wait();
    // Not final despite the name: a later `ConnectAsync` opens the socket again. With
    // `invalidateSession` false it can go on with the same session.
    Dispose();
    if (invalidateSession) {
        _clients.Rts.InvalidateSession();
    }
}

void Service::HandleOnApplicationFocused(bool isFocused) {
    Log::Info(Format("HandleOnApplicationFocused({0})", BoolText(isFocused)), this);
    if (!isFocused) {
        const Duration delay(_config.socketBackgroundDisconnectDelayMs);
        Log::Info(Format("[background] Waiting to disconnect ({0} ms)", delay.count()), this);
        const auto disconnectSocket = [this] {
            Log::Info("[background]: Disconnecting", this);
            _clients.Socket.DisconnectOnBackground();
        };
        // In real time, since game time stands still in the background.
        _backgroundDisconnect = _clock.After(delay, disconnectSocket, TimeBase::Real);
        return;
    }
    // Still set after the timer has fired. With a delay of 30000 ms, a return after 10 seconds
    // drops the timer and keeps a live socket; after 40 seconds the reset cancels nothing, and the
    // closed socket is reconnected below.
    if (_backgroundDisconnect) {
        Log::Info("[foreground]: Cancelling disconnection", this);
        _backgroundDisconnect.reset();
        // The socket may also have dropped before the delay was over, so the timer alone can't
        // tell whether to reconnect.
        if (_clients.Socket.IsConnected()) {
            Log::Info("[foreground]: Still connected, returning", this);
            return;
        }
    }
    Log::Info("[foreground]: Reconnecting", this);
    _clients.Socket.ReconnectFromBackground();
}

} // namespace Chess::Online

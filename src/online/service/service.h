#pragma once

#include "online/client/rts_client.h"
#include "online/client/socket_client.h"
#include "online/protocol/online_errors.h"
#include "online/service/api_client.h"

namespace Chess {
struct AppConfig;
class ApplicationEvents;
class GameRemoteConfig;
} // namespace Chess

namespace Chess::Online {

/// Overrides of the configured defaults, for one request.
struct TryOptions {
    /// From 1 up, the request first waits that long for the socket.
    std::optional<int> WaitUntilConnectedMs;
    std::optional<int> Retries;
    /// For each attempt. It acts only through the token that the caller is given.
    std::optional<int> TimeoutMs;
};

namespace Detail {

struct Clients {
    SocketClient& Socket;
    RtsClient& Rts;
    ApiClient& Api;

    /// Calls the caller with the clients that it takes.
    template <class Caller>
    auto Invoke(Caller& caller, std::stop_token token) const {
        if constexpr (std::is_invocable_v<Caller&, SocketClient&, std::stop_token>) {
            return caller(Socket, token);
        } else if constexpr (std::is_invocable_v<Caller&, RtsClient&, std::stop_token>) {
            return caller(Rts, token);
        } else if constexpr (std::is_invocable_v<Caller&, ApiClient&, std::stop_token>) {
            return caller(Api, token);
        } else if constexpr (std::is_invocable_v<Caller&, std::stop_token>) {
            return caller(token);
        } else {
            return caller(Socket, Rts, Api, token);
        }
    }
};

template <class T>
Task<T> AsTask(Task<T> task) {
    return task;
}

template <class T>
Task<T> AsTask(T value) {
    return CompletedTask(std::move(value));
}

template <class Caller>
using TaskOf = decltype(AsTask(std::declval<Clients>().Invoke(std::declval<Caller&>(), {})));

} // namespace Detail

/// The entry of every online request, and the keeper of the realtime connection.
class Service : public ConnectionEvents, public LifetimeOwner {
public:
    Service(SocketClient& socketClient, RtsClient& rtsClient, ApiClient& apiClient, Config& config,
            const GameRemoteConfig& remoteConfig, const AppConfig& appConfig,
            const ApplicationEvents& application, CrashReporter& crashReporter, Clock& clock);

    /// Call once the remote configuration has loaded; until then requests wait. It doesn't connect.
    void Initialize();
    /// Disconnects, as the game ends.
    void Dispose();

    bool IsConnected() const { return _initialized.IsDone() && _clients.Socket.IsConnected(); }
    /// Logs in if need be and connects the socket. After a failure the service keeps trying by itself.
    Task<bool> ConnectAsync(std::stop_token token = {});
    /// Invalidate the session when the account changes, so that the next request logs in anew.
    Task<> Disconnect(bool invalidateSession);

    /// A disconnection cancels nothing, since requests and matches outlast it: this is the given token.
    static std::stop_token ExtendCancellationTokenWithSocketDisconnectionToken(std::stop_token token) {
        return token;
    }

    /// Runs one request, and repeats it after a network failure or a time-out.
    ///
    ///     const UserDto user = co_await _service.Try(
    ///         [id](ApiClient& api, std::stop_token token) { return api.GetUserAsync(id, true, true, token);
    ///         }, Lifetime());
    ///
    /// The caller takes `SocketClient&`, `RtsClient&`, `ApiClient&`, all three or none, and then the
    /// attempt's token; it returns a task or a value. The request ends in that result, `NoInternetException`,
    /// `OperationCanceledException`, or `OnlineOperationException` around the cause.
    ///
    /// Once `token` has stopped, no later turn of the event loop calls the caller, so it may capture the
    /// token's owner.
    template <class Caller>
    Detail::TaskOf<Caller> Try(Caller caller, std::stop_token token = {}, TryOptions options = {}) {
        std::optional<Detail::TaskOf<Caller>> last;
        const Attempt attempt = [&](std::stop_token attemptToken) {
            return Finish(last.emplace(Detail::AsTask(_clients.Invoke(caller, attemptToken))));
        };
        co_await ExecCallerAsync(attempt, token, options);
        co_return co_await *last;
    }

private:
    using Attempt = std::function<Task<>(std::stop_token)>;

    /// Waits for the task, and leaves it holding its value.
    template <class T>
    static Task<> Finish(Task<T>& task) {
        if constexpr (std::is_void_v<T>) {
            co_await task;
        } else {
            task = CompletedTask<T>(co_await task);
        }
    }

    Task<> ExecCallerAsync(Attempt attempt, std::stop_token token, TryOptions options);
    Task<> AwaitConnect(Duration limit);
    void HandleException(const std::exception_ptr& error, int retries, bool hasTimedOut) const;

    void ReadConfig();
    void LogConnectionEvents();
    Task<SessionPtr> ResolveSession();
    void ReportFailedRefresh(const std::exception_ptr& error);
    void HandleOnApplicationFocused(bool isFocused);

    const Detail::Clients _clients;
    Config& _config;
    const GameRemoteConfig& _remoteConfig;
    const AppConfig& _appConfig;
    const ApplicationEvents& _application;
    CrashReporter& _crashReporter;
    Clock& _clock;

    Completion<> _initialized;
    /// There from the loss of focus to its return, also once it has fired.
    std::optional<Timer> _backgroundDisconnect;
    Timer _connectRetry;
};

} // namespace Chess::Online

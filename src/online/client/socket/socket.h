#pragma once

#include "online/client/account_link.h"
#include "online/client/config.h"
#include "online/client/server/session.h"
#include "online/client/socket/connection_events.h"
#include "online/client/socket/socket_rts_events.h"

namespace Chess {
class AsyncTaskUtils;
}

namespace Chess::Online {

class SocketState;

/// Obtains a usable session, or null.
using SessionResolver = std::function<Task<SessionPtr>()>;
/// Reads the current session, which may be null or expired.
using SessionGetter = std::function<SessionPtr()>;

/// The one realtime connection to the game server, with its reconnects. Features use `SocketClient`.
class Socket : public ConnectionEvents, public LifetimeOwner {
public:
    Socket(const Config& config, SocketRtsEvents& events, AccountLink& account, AsyncTaskUtils& flights,
           Clock& clock);
    ~Socket() override;

    void Initialize(SessionResolver sessionResolver, SessionGetter sessionGetter);

    bool IsConnected() const;
    bool IsConnecting() const;

    /// One attempt for all who ask meanwhile; it waits for the account's registration. True when up.
    Task<bool> Connect();
    /// Stops neither an attempt nor a scheduled reconnect.
    void Disconnect();
    void DisconnectOnBackground();
    void ReconnectFromBackground();

    Task<bool> CheckConnection();
    void Ping(bool enable);

    /// `RealtimeConnection`'s two operations. Without a connection they try to make one first, and raise
    /// `WrongStateException` if that fails.
    Task<Json> Request(QString name, Json body);
    Task<> Send(QString name, Json body);

private:
    Task<bool> Attempt();
    Task<SessionPtr> ObtainSession();
    Task<> Open(SessionPtr session);
    Task<> ReconnectIfNeeded();
    Task<RealtimeConnection*> GetSocket();

    void TransitToState(std::shared_ptr<SocketState> state);
    void Retire(std::shared_ptr<SocketState> state);
    void OnSocketDisconnectedUnexpectedly();
    void OnAttemptFailed(const char* logContext);
    void ScheduleReconnect();
    bool WillRetryToConnectAutomatically() const;

    const Config& _config;
    SocketRtsEvents& _events;
    AccountLink& _account;
    AsyncTaskUtils& _flights;
    Clock& _clock;
    SessionResolver _sessionResolver;
    SessionGetter _sessionGetter;

    std::shared_ptr<SocketState> _state;
    /// Outlasts `_state` when the socket is disconnected during an attempt.
    std::shared_ptr<SocketState> _attempt;
    /// Replaced states, kept until the events they are handling or still owe are through.
    std::vector<std::shared_ptr<SocketState>> _retired;

    /// Each reconnect runs when its interval is out, even after the socket came up by another way.
    std::vector<Timer> _reconnects;
    int _currentConnectionAttempt = 0;
    bool _wasEverConnected = false;
    bool _isReconnectScheduled = false;
};

} // namespace Chess::Online

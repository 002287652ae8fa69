/*
 * Runs one realtime connection as a chain of state objects: `_state` is down, connecting or up,
 * and pings and checks go to whichever is current. Connect() funnels its callers into one
 * Attempt(), which gets a session, opens it through a connecting state and reads the outcome from
 * `_state`. A failed attempt and an unexpected loss both raise an event and then call
 * ScheduleReconnect(), which connects again after an interval until the retries are used up.
 * Initialize() has to come before the first Connect(), since the session callbacks are empty until
 * then.
 */
#include "online/client/socket/socket.h"

#include "core/log/bool_text.h"
#include "core/log/log.h"
#include "core/tasks/async_task_utils.h"
#include "online/client/socket/socket_state.h"
#include "online/protocol/online_errors.h"

namespace Chess::Online {
namespace {

constexpr auto Prefix = "Socket";

/// Crash reports name each state in full, namespaces and all.
QString FullNameOf(const SocketState* state) {
    return state ? "Online.Rts.Socket." + LogPrefix(state).Text() : "null";
}

/// A listener's failure must not leave the socket halfway between two states.
void Raise(const char* event, const std::function<void()>& raise, const char* logContext = "") {
    try {
        raise();
    } catch (const std::exception& error) {
        Log::Error(Format("{0}Exception thrown during handling {1}(): {2}", logContext, event, error.what()),
                   Prefix, Log::Breadcrumb);
    }
}

void LogSession(const char* how, const SessionPtr& session, UtcTime now) {
    Log::Info(Format("Connect(): {0} session ({1}): expired: {2}", how, session ? session->Description() : "",
                     session ? BoolText(session->IsExpired(now)) : ""),
              Prefix, Log::Breadcrumb);
}

/// A connection that is dropped cancels what still waits on it; to the caller that is a broken network.
template <class T>
Task<T> FailIfDropped(Task<T> exchange) {
    try {
        co_return co_await exchange;
    } catch (const OperationCanceledException&) {
        throw NetworkException("The socket has closed");
    }
}

} // namespace

Socket::Socket(const Config& config, SocketRtsEvents& events, AccountLink& account, AsyncTaskUtils& flights,
               Clock& clock)
    : _config(config), _events(events), _account(account), _flights(flights), _clock(clock),
      _state(std::make_shared<SocketStateDown>()) {}

Socket::~Socket() = default;

// Resets the history, not the connection: the next success is reported as a first one and the
// retries start from zero, but a live connection or a running attempt is left as it is.
void Socket::Initialize(SessionResolver sessionResolver, SessionGetter sessionGetter) {
    _sessionResolver = std::move(sessionResolver);
    _sessionGetter = std::move(sessionGetter);
    _wasEverConnected = false;
    _currentConnectionAttempt = 0;
}

bool Socket::IsConnected() const {
    return _state->GetKind() == SocketState::Kind::Up;
}

bool Socket::IsConnecting() const {
    return _state->GetKind() == SocketState::Kind::Connecting;
}

Task<bool> Socket::Connect() {
    Log::Info("Connect(): called", Prefix, Log::Breadcrumb);
    // The shared key keeps two attempts from overlapping. `_attempt` and the retry counter rely on
    // that.
    return _flights.CreateOrAwait<bool>("socket-connect", [this](std::stop_token) { return Attempt(); });
}

Task<bool> Socket::Attempt() {
    co_await _account.WaitUntilCompleted(Lifetime());
    // A reconnect timer may run after the socket came up by another way. It ends here and leaves
    // the live connection alone.
    if (IsConnected()) {
        Log::Info("Connect(): already connected", Prefix, Log::Breadcrumb);
        co_return true;
    }
    Log::Info("Connect(): proceed to connect", Prefix, Log::Breadcrumb);
    // This attempt takes the place of the scheduled one. If it fails, ScheduleReconnect() sets the
    // flag again.
    _isReconnectScheduled = false;

    const SessionPtr session = co_await ObtainSession();
    if (!session) {
        OnAttemptFailed("Connect(): ");
        co_return false;
    }
    Log::Info("Connect(): session user id: " + session->UserId(), Prefix);
    Log::Info("Connect(): performing fresh connection", Prefix, Log::Breadcrumb);
    co_await Open(session);
    if (!IsConnected()) {
        OnAttemptFailed("");
        co_return false;
    }
    // Settled before the listeners hear of it: one that disconnects at once must leave the socket as a
    // disconnect does, not marked as connected once.
    _currentConnectionAttempt = 0;
    // The exchange yields the old value: false for the first connection, true for the next one
    // after a loss, and false again once Disconnect() has cleared the flag.
    const bool wasReconnected = std::exchange(_wasEverConnected, true);
    Raise("OnConnected", [&] { emit OnConnected(wasReconnected); }, "Connect(): ");
    co_return true;
}

Task<SessionPtr> Socket::ObtainSession() {
    SessionPtr session = _sessionGetter();
    LogSession("retrieved", session, _clock.UtcNow());
    // Used only for the log text below. It doesn't limit how long the resolver may take.
    const Duration windowEnd =
        _clock.Now(TimeBase::Real) + std::chrono::seconds(_config.socketConnectionTimeoutSec);
    // The resolver is asked only when the current session is missing or expired. What it returns
    // is tested for null but not for expiry.
    if (!session || session->IsExpired(_clock.UtcNow())) {
        session = co_await _sessionResolver();
        LogSession("resolved", session, _clock.UtcNow());
    }
    if (!session) {
        Log::Error(Format("Connect(): session resolver did not return user session, timed out: {0}",
                          BoolText(_clock.Now(TimeBase::Real) >= windowEnd)),
                   Prefix, Log::Breadcrumb);
    }
    co_return session;
}

Task<> Socket::Open(SessionPtr session) {
    auto* connecting = new SocketStateConnecting(_config, _events, std::move(session), _clock);
    // `_attempt` holds a reference of its own because Disconnect() can replace `_state` during the
    // wait below, while `connecting` is still in use.
    _attempt.reset(connecting);
    TransitToState(_attempt);
    TransitToState(co_await connecting->Connect());
    // The attempt may still be inside the handler that set its result, so it is handed to Retire()
    // instead of being released here.
    Retire(std::move(_attempt));
}

void Socket::OnAttemptFailed(const char* logContext) {
    // Read before ScheduleReconnect() raises the counter. With one retry allowed, the first
    // failure finds 0 < 1 and announces a retry; read afterwards, 1 < 1 would deny the retry just
    // scheduled.
    const bool willRetry = WillRetryToConnectAutomatically();
    Raise("OnConnectionFailed", [&] { emit OnConnectionFailed(willRetry); }, logContext);
    // Also when no session could be had: nothing else would bring the socket back, and the player would
    // miss invitations and chat until some request happened to connect.
    ScheduleReconnect();
}

// Replaces the current state and moves the subscription to the new one. Passing the current object
// changes nothing, which is how a disconnect while down ends. The old state is detached first, so
// a late OnDisconnected from it can't be taken for the loss of its successor.
void Socket::TransitToState(std::shared_ptr<SocketState> state) {
    if (state == _state) {
        return;
    }
    _state->disconnect(this);
    Log::Info(Format("_transitToState(): {0} => {1}", FullNameOf(_state.get()), FullNameOf(state.get())),
              Prefix, Log::Breadcrumb);
    Retire(std::exchange(_state, std::move(state)));
    connect(_state.get(), &SocketState::OnDisconnected, this, &Socket::OnSocketDisconnectedUnexpectedly);
}

// Puts off the release to a later turn of the event loop, because a state is often replaced from
// within its own signal. Open() retires the connecting state right after TransitToState() has done
// so; the search prevents a second entry. The address is taken before the move, and it stays
// unique while the list holds the object.
void Socket::Retire(std::shared_ptr<SocketState> state) {
    const auto release = [this, address = state.get()] {
        std::erase_if(_retired, [&](const auto& retired) { return retired.get() == address; });
    };
    if (std::ranges::find(_retired, state) == _retired.end()) {
        _retired.push_back(std::move(state));
        QMetaObject::invokeMethod(this, release, Qt::QueuedConnection);
    }
}

void Socket::OnSocketDisconnectedUnexpectedly() {
    Log::Info("_onSocketDisconnectedUnexpectedly()", Prefix, Log::Breadcrumb);
    // The state changes before the event goes out, so listeners already see the socket as not
    // connected. `_wasEverConnected` stays set, and the next success counts as a reconnect.
    TransitToState(std::make_shared<SocketStateDown>());
    const bool willReconnect = WillRetryToConnectAutomatically();
    Raise("OnDisconnectedUnexpectedly", [&] { emit OnDisconnectedUnexpectedly(willReconnect); });
    ScheduleReconnect();
}

bool Socket::WillRetryToConnectAutomatically() const {
    return _currentConnectionAttempt < _config.socketMaxReconnectRetries;
}

// Shared by failed attempts and lost connections. With `socketMaxReconnectRetries` at 3, failures
// at counter 0, 1 and 2 each schedule a retry. The next one finds 3, reports a permanent failure
// and resets the counter, so that a later Connect() begins a new series.
void Socket::ScheduleReconnect() {
    if (!WillRetryToConnectAutomatically()) {
        Log::Info("_scheduleReconnect(): connection failed permanently", Prefix, Log::Breadcrumb);
        _currentConnectionAttempt = 0;
        // Once the failing attempt is over: a listener that connects anew would otherwise only join it.
        const auto raise = [this] {
            Raise("OnConnectionFailedPermanently", [&] { emit OnConnectionFailedPermanently(); });
        };
        QMetaObject::invokeMethod(this, raise, Qt::QueuedConnection);
        return;
    }
    Log::Info("_scheduleReconnect(): scheduling reconnect", Prefix, Log::Breadcrumb);
    _isReconnectScheduled = true;
    ++_currentConnectionAttempt;
    // Timers that have run are cleared out here, or the list would grow with every retry.
    std::erase_if(_reconnects, [](const Timer& reconnect) { return !reconnect.IsActive(); });
    _reconnects.push_back(_clock.After(std::chrono::seconds(_config.socketReconnectIntervalSec),
                                       [this] { Forget(Connect()); }));
}

void Socket::Disconnect() {
    Log::Info("Disconnect()", Prefix, Log::Breadcrumb);
    // Has to come first: an up state raises OnDisconnected from its own Disconnect(), which would
    // otherwise be handled as an unexpected loss and schedule a reconnect.
    _state->disconnect(this);
    _wasEverConnected = false;
    _currentConnectionAttempt = 0;
    // When already down, the state returns itself and no transition takes place, but the event
    // below is still raised.
    TransitToState(_state->Disconnect());
    Raise("OnDisconnectedExpectedly", [&] { emit OnDisconnectedExpectedly(); });
}

void Socket::DisconnectOnBackground() {
    Log::Info("DisconnectOnBackground()", Prefix, Log::Breadcrumb);
    if (IsConnected()) {
        Log::Info("DisconnectOnBackground() -> Disconnect()", Prefix, Log::Breadcrumb);
        Disconnect();
        // Disconnect() has just cleared this. Without it ReconnectFromBackground() would do
        // nothing, and the next connection would be reported as a first one.
        _wasEverConnected = true;
    }
}

void Socket::ReconnectFromBackground() {
    Log::Info(Format("ReconnectFromBackground(): wasEverConnected: {0}", BoolText(_wasEverConnected)), Prefix,
              Log::Breadcrumb);
    if (IsConnecting() || _isReconnectScheduled) {
        Log::Info(Format("ReconnectFromBackground(): Socket IsConnecting {0} || _isReconnectScheduled {1}",
                         BoolText(IsConnecting()), BoolText(_isReconnectScheduled)),
                  Prefix, Log::Breadcrumb);
    } else if (_wasEverConnected) {
        Forget(ReconnectIfNeeded());
    }
}

Task<> Socket::ReconnectIfNeeded() {
    // A weak pointer, so the comparison after the probe tells whether the same state is still
    // current. A connection made in the meantime must not be given up for the old one's silence.
    const QPointer probed = _state.get();
    if (co_await CheckConnection()) {
        co_return;
    }
    // Outside a game no keep-alive runs, so a connection that no longer answers would pass for alive and
    // every request would be sent into it until it timed out.
    if (probed == _state.get()) {
        _state->GiveUp();
    }
    // Tested again because a Disconnect() during the probe clears it, and a requested disconnect
    // should not be undone here.
    if (_wasEverConnected) {
        Log::Info("ReconnectFromBackground(): Connecting", Prefix, Log::Breadcrumb);
        co_await Connect();
    }
}

Task<bool> Socket::CheckConnection() {
    try {
        co_return co_await _state->CheckConnection();
    } catch (const OperationCanceledException&) {
        // The connection was dropped during the probe.
        co_return false;
    }
}

void Socket::Ping(bool enable) {
    _state->Ping(enable);
}

Task<RealtimeConnection*> Socket::GetSocket() {
    Log::Info("_getSocket(): called", Prefix, Log::Breadcrumb);
    if (!IsConnected()) {
        Log::Warning("_getSocket(): thrown WrongStateException, proceeding to Connect()", Prefix,
                     Log::Breadcrumb);
        if (!co_await Connect()) {
            Log::Error("_getSocket(): could not connect, rethrowing WrongStateException", Prefix,
                       Log::Breadcrumb);
            throw WrongStateException("GetSocket");
        }
        Log::Info("_getSocket(): connected successfully", Prefix, Log::Breadcrumb);
    }
    // The connection belongs to the current state, so the pointer must not be kept beyond a
    // transition.
    co_return &_state->GetSocket();
}

// Name and body are taken by value because the coroutine may first be suspended for a whole
// connection attempt, by which time a caller's references could be gone.
Task<Json> Socket::Request(QString name, Json body) {
    RealtimeConnection* connection = co_await GetSocket();
    co_return co_await FailIfDropped(connection->Request(name, body));
}

Task<> Socket::Send(QString name, Json body) {
    RealtimeConnection* connection = co_await GetSocket();
    co_await FailIfDropped(connection->Send(name, body));
}

} // namespace Chess::Online

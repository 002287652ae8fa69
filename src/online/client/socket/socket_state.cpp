/*
 * Takes a connection from its attempt to its loss. The connecting state builds the connection and
 * answers Connect() with the state that follows: up, which takes the connection over, or down. The
 * up state raises OnDisconnected for a requested disconnect as well as for a loss, so the owner
 * has to unsubscribe before it asks for one.
 */
#include "online/client/socket/socket_state.h"

#include "core/log/log.h"

namespace Chess::Online {

void SocketState::Ping(bool) {
    Log::Warning("Calling Ping() when socket is not connected is a no-op", this);
}

SocketStatePtr SocketStateDown::Disconnect() {
    Log::Warning("Disconnect() called when socket is DOWN", this);
    // The same object, by which the caller recognises that nothing changes. It requires the state
    // to be held by a shared pointer.
    return shared_from_this();
}

SocketStateConnecting::SocketStateConnecting(const Config& config, SocketRtsEvents& events,
                                             SessionPtr session, Clock& clock)
    : _events(events), _session(std::move(session)) {
    auto adapter = std::make_unique<SocketPingingAdapter>(config, clock);
    // Taken before the move. The connection owns the adapter from then on, so this pointer is good
    // only as long as the connection lives.
    _adapter = adapter.get();
    _socket = std::make_unique<RealtimeConnection>(config.ServerUrl(), std::move(adapter), clock);
    _events.Bind(*_socket);

    connect(_socket.get(), &RealtimeConnection::Connected, this, &SocketStateConnecting::OnSocketConnected);
    connect(_socket.get(), &RealtimeConnection::Closed, this, [this] {
        // A connection that could not be made reports why just before it closes.
        const QString failure = _failure.isEmpty() ? "the connection was closed" : _failure;
        Log::Info("Connect(): failed: " + failure, this, Log::Breadcrumb);
        Fail();
    });
    connect(_socket.get(), &RealtimeConnection::ReceivedError, this, [this](const std::exception_ptr& error) {
        _failure = Describe(error);
        Log::Error("Exception during connecting: " + _failure, this, Log::Breadcrumb);
    });
    _timeout = clock.After(std::chrono::seconds(config.socketConnectionTimeoutSec), [this] { OnTimeout(); });
}

Task<SocketStatePtr> SocketStateConnecting::Connect() {
    Log::Info("Connect()", this, Log::Breadcrumb);
    _socket->Connect(*_session);
    return _taskCompletion.Wait();
}

// Doesn't settle the completion itself. Whoever waits on Connect() is answered when the connection
// reports Closed, or at the latest by the timeout.
SocketStatePtr SocketStateConnecting::Disconnect() {
    _socket->Close();
    return std::make_shared<SocketStateDown>();
}

void SocketStateConnecting::OnSocketConnected() {
    // Needed before the move: a later Closed would otherwise call Fail() here, where `_socket` is
    // null by then.
    _socket->disconnect(this);
    Finish(std::make_shared<SocketStateUp>(std::move(_socket), *_adapter));
    Log::Info("_invokeOnConnected()", this);
}

void SocketStateConnecting::OnTimeout() {
    Log::Error("Connection timed out", this, Log::Breadcrumb);
    _socket->Close();
    // If Close() raises Closed at once, Fail() runs twice. That does no harm, as the completion
    // keeps its first result.
    Fail();
}

void SocketStateConnecting::Fail() {
    _socket->disconnect(this);
    _events.Unbind(*_socket);
    Finish(std::make_shared<SocketStateDown>());
}

void SocketStateConnecting::Finish(SocketStatePtr next) {
    _timeout.Stop();
    _taskCompletion.TrySetResult(std::move(next));
}

SocketStateUp::SocketStateUp(std::unique_ptr<RealtimeConnection> socket, SocketPingingAdapter& adapter)
    : _socket(std::move(socket)), _adapter(adapter) {
    connect(_socket.get(), &RealtimeConnection::Closed, this, &SocketStateUp::OnSocketDisconnected);
    connect(&_adapter, &SocketPingingAdapter::OnConnectionBroken, this, &SocketStateUp::OnSocketDisconnected);
}

SocketStatePtr SocketStateUp::Disconnect() {
    _socket->Close();
    OnSocketDisconnected();
    return std::make_shared<SocketStateDown>();
}

void SocketStateUp::OnSocketDisconnected() {
    Log::Info("_onSocketDisconnected()", this, Log::Breadcrumb);
    // Both sources are cut off before the signal, so a broken connection that then closes is
    // reported once.
    _socket->disconnect(this);
    _adapter.disconnect(this);
    Log::Info("_invokeOnDisconnected()", this);
    emit OnDisconnected();
}

} // namespace Chess::Online

#pragma once

#include "online/client/server/realtime_connection.h"
#include "online/client/socket/socket_pinging_adapter.h"
#include "online/client/socket/socket_rts_events.h"

namespace Chess::Online {

/// The socket is in no state to do that. Counts as a network failure.
class WrongStateException : public std::runtime_error {
public:
    explicit WrongStateException(const std::string& operation)
        : std::runtime_error("Wrong state to call " + operation + "()") {}
};

class SocketState;
using SocketStatePtr = std::shared_ptr<SocketState>;

/// Where the realtime connection stands. A state is never reused.
class SocketState : public QObject, public LifetimeOwner, public std::enable_shared_from_this<SocketState> {
    Q_OBJECT

public:
    enum class Kind { Down, Connecting, Up };

    virtual Kind GetKind() const = 0;

    virtual void Ping(bool enable);
    virtual Task<bool> CheckConnection() { return CompletedTask(false); }
    /// Starts closing the connection, and gives the down state that follows.
    virtual SocketStatePtr Disconnect() = 0;
    /// Raises `WrongStateException` unless up.
    virtual RealtimeConnection& GetSocket() { throw WrongStateException("GetSocket"); }
    /// Treats an open connection as broken.
    virtual void GiveUp() {}

signals:
    /// The open connection closed or broke. Raised at most once.
    void OnDisconnected();
};

class SocketStateDown final : public SocketState {
public:
    Kind GetKind() const override { return Kind::Down; }
    SocketStatePtr Disconnect() override;
};

/// One attempt to connect.
class SocketStateConnecting final : public SocketState {
public:
    SocketStateConnecting(const Config& config, SocketRtsEvents& events, SessionPtr session, Clock& clock);

    Kind GetKind() const override { return Kind::Connecting; }
    /// Gives an up state, or a down state after any failure, close or time-out.
    Task<SocketStatePtr> Connect();
    SocketStatePtr Disconnect() override;

private:
    void OnSocketConnected();
    void OnTimeout();
    void Fail();
    void Finish(SocketStatePtr next);

    SocketRtsEvents& _events;
    const SessionPtr _session;
    SocketPingingAdapter* _adapter = nullptr;
    std::unique_ptr<RealtimeConnection> _socket;
    Timer _timeout;
    Completion<SocketStatePtr> _taskCompletion;
    /// The latest error that the connection reported.
    QString _failure;
};

class SocketStateUp final : public SocketState {
public:
    /// The adapter is the connection's transport.
    SocketStateUp(std::unique_ptr<RealtimeConnection> socket, SocketPingingAdapter& adapter);

    Kind GetKind() const override { return Kind::Up; }
    void Ping(bool enable) override { _adapter.SetPingEnabled(enable); }
    Task<bool> CheckConnection() override { return _adapter.CheckConnection(); }
    SocketStatePtr Disconnect() override;
    RealtimeConnection& GetSocket() override { return *_socket; }
    void GiveUp() override { _adapter.GiveUp(); }

private:
    void OnSocketDisconnected();

    const std::unique_ptr<RealtimeConnection> _socket;
    SocketPingingAdapter& _adapter;
};

} // namespace Chess::Online

#pragma once

#include <QObject>

namespace Chess::Online {

/// What happens to the realtime connection. `Socket` raises these; `SocketClient` and `Service` repeat them.
class ConnectionEvents : public QObject {
    Q_OBJECT

signals:
    /// `wasReconnected` is false for the first connection after start-up or a requested disconnect.
    void OnConnected(bool wasReconnected);
    /// On request, or after some time in the background.
    void OnDisconnectedExpectedly();
    void OnDisconnectedUnexpectedly(bool willReconnectAutomatically);
    void OnConnectionFailed(bool willRetryAutomatically);
    /// The automatic reconnects are used up.
    void OnConnectionFailedPermanently();

protected:
    void RepeatEventsOf(const ConnectionEvents& source);
};

} // namespace Chess::Online

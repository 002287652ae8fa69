#pragma once

#include "runtime/clock.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

class QWebSocket;

namespace Chess::Online {

/// One WebSocket connection, never reused. Its signals come from the event loop, never from inside a call.
class WebSocketAdapter : public QObject, public LifetimeOwner {
    Q_OBJECT

public:
    struct Options {
        /// How often a protocol-level ping keeps routers from forgetting the connection.
        Duration KeepAliveInterval{};
        Duration SendTimeout{};
        /// A larger message closes the connection.
        int MaxMessageReadSize = 0;
    };

    WebSocketAdapter(Clock& clock, const Options& options);
    ~WebSocketAdapter() override;

    /// Ends in `Connected` or `Closed`, unless the server stays silent.
    void Connect(const QUrl& url);
    /// Done once the system has taken the text. Raises `NetworkException` if it can't, or not in time.
    Task<> Send(QString text, std::stop_token token = {});
    /// `Closed` follows whether or not the server answers.
    void Close();

    bool IsConnected() const { return _phase == Phase::Open; }

signals:
    void Connected();
    /// Raised once, however the connection ends.
    void Closed();
    /// Raised at most once, and before `Closed`. The reason never holds the URL, where a token stands.
    void Failed(const QString& reason);
    void Received(const QString& text);

private:
    enum class Phase { Connecting, Open, Closed };

    void OnConnected();
    void OnFailed(const QString& reason);
    void OnReceived(const QString& text);

    Clock& _clock;
    const Duration _sendTimeout;
    Phase _phase = Phase::Connecting;
    bool _isCloseReported = false;
    bool _hasFailed = false;
    std::unique_ptr<QWebSocket> _socket;
    QTimer _protocolKeepAlive;
};

} // namespace Chess::Online

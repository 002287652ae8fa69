/*
 * Runs one `QWebSocket` from connecting through open to closed and passes its events on as
 * signals. The socket's own signals arrive queued, so receivers don't run inside a call of the
 * socket. Endings meet in `Close`, which announces `Closed` in a later turn of the event loop,
 * after any `Failed` sent along with it. Nothing here leaves the closed phase, so an adapter
 * serves a single connection.
 */
#include "online/client/transport/web_socket_adapter.h"

#include "online/client/transport/url.h"
#include "online/protocol/online_errors.h"
#include "runtime/cancellation.h"

#include <QMetaEnum>
#include <QTcpSocket>
#include <QWebSocket>

namespace Chess::Online {

WebSocketAdapter::WebSocketAdapter(Clock& clock, const Options& options)
    : _clock(clock), _sendTimeout(options.SendTimeout), _socket(std::make_unique<QWebSocket>()) {
    _socket->setMaxAllowedIncomingFrameSize(options.MaxMessageReadSize);
    _socket->setMaxAllowedIncomingMessageSize(options.MaxMessageReadSize);
    _protocolKeepAlive.setInterval(options.KeepAliveInterval);
    _protocolKeepAlive.callOnTimeout([this] { _socket->ping(); });

    const auto onError = [this](QAbstractSocket::SocketError error) {
        OnFailed(QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error));
    };
    constexpr auto queued = Qt::QueuedConnection;
    connect(_socket.get(), &QWebSocket::connected, this, &WebSocketAdapter::OnConnected, queued);
    connect(_socket.get(), &QWebSocket::disconnected, this, &WebSocketAdapter::Close, queued);
    connect(_socket.get(), &QWebSocket::textMessageReceived, this, &WebSocketAdapter::OnReceived, queued);
    connect(_socket.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, onError,
            queued);
}

WebSocketAdapter::~WebSocketAdapter() = default;

void WebSocketAdapter::Connect(const QUrl& url) {
    if (IsSafeForSecrets(url)) {
        _socket->open(url);
        return;
    }
    const auto refuse = [this] { OnFailed("Only a server on this computer may be reached without TLS"); };
    // Queued, so that a refusal reaches the owner after `Connect` has returned, just as a network
    // error would.
    QMetaObject::invokeMethod(this, refuse, Qt::QueuedConnection);
}

Task<> WebSocketAdapter::Send(QString text, std::stop_token token) {
    if (!IsConnected() || _socket->sendTextMessage(text) <= 0) {
        // Behind `Closed`, or a caller that tries again at once would be handed this connection again.
        const Completion<> turn;
        QMetaObject::invokeMethod(this, [turn] { turn.TrySetResult(); }, Qt::QueuedConnection);
        co_await turn.Wait(Lifetime());
        throw NetworkException("The socket is not connected");
    }
    _socket->flush();
    CancellationSource limit({token, Lifetime()});
    limit.CancelAfter(_clock, _sendTimeout, TimeBase::Real);
    try {
        // The flush may already have emptied the buffer, and then there is no wait. Otherwise one
        // signal may cover only part of the text, hence the loop. Completion means that the bytes
        // left Qt's buffer, not that the server has them.
        while (_socket->bytesToWrite() > 0) {
            co_await WaitForSignal(*_socket, &QWebSocket::bytesWritten, limit.Token());
        }
    } catch (const OperationCanceledException&) {
        // `limit` also stops on a time-out, so the caller's own token is asked first: its
        // cancellation stays a cancellation, and the rest becomes a network failure.
        ThrowIfCanceled(token);
        throw NetworkException("The send has timed out");
    }
}

void WebSocketAdapter::Close() {
    // The phase changes first, so the `disconnected` signal that follows the closing below finds
    // nothing left to do and `Closed` goes out once.
    const Phase before = std::exchange(_phase, Phase::Closed);
    if (before == Phase::Closed) {
        return;
    }
    _protocolKeepAlive.stop();
    // Only an open connection has a peer for the closing handshake; an attempt still under way is
    // dropped.
    before == Phase::Open ? _socket->close(QWebSocketProtocol::CloseCodeNormal) : _socket->abort();
    QMetaObject::invokeMethod(
        this,
        [this] {
            _isCloseReported = true;
            emit Closed();
        },
        Qt::QueuedConnection);
}

void WebSocketAdapter::OnConnected() {
    // A queued `connected` can arrive after `Close` and must not reopen the adapter.
    if (_phase != Phase::Connecting) {
        return;
    }
    _phase = Phase::Open;
    if (auto* stream = _socket->findChild<QTcpSocket*>()) {
        // Turns off Nagle's algorithm, which would hold back small messages to join them.
        stream->setSocketOption(QAbstractSocket::LowDelayOption, true);
    }
    // An interval of 0 means no pings; a `QTimer` started with 0 would fire on every pass of the
    // event loop.
    if (_protocolKeepAlive.interval() > 0) {
        _protocolKeepAlive.start();
    }
    emit Connected();
}

void WebSocketAdapter::OnFailed(const QString& reason) {
    // A refused connection reports its end before its error. Until `Closed` is out, the reason still goes
    // ahead of it, or the owner would hear that the connection closed and never why.
    if (_isCloseReported || std::exchange(_hasFailed, true)) {
        return;
    }
    // Closing comes first, so receivers of `Failed` find the adapter already closed.
    Close();
    emit Failed(reason);
}

void WebSocketAdapter::OnReceived(const QString& text) {
    // Drops texts that were still queued when the connection closed.
    if (IsConnected()) {
        emit Received(text);
    }
}

} // namespace Chess::Online

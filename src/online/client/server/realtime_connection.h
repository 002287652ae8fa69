#pragma once

#include "online/client/server/session.h"
#include "online/client/transport/web_socket_adapter.h"

namespace Chess::Online {

/// Speaks the game server's socket protocol over one connection: requests with their answers, and events.
class RealtimeConnection : public QObject, public LifetimeOwner {
    Q_OBJECT

public:
    static constexpr Duration AnswerTimeout = 10s;

    /// The server is given by its HTTP address.
    RealtimeConnection(QUrl server, std::unique_ptr<WebSocketAdapter> transport, Clock& clock);

    /// Opens the connection, showing the player as online. Ends in `Connected` or `Closed`.
    void Connect(const Session& session);
    void Close() { _transport->Close(); }

    /// Sends {name: body} and gives the body of the answer. A refusal raises `WebSocketException`; silence
    /// or a close raises `NetworkException`.
    Task<Json> Request(QString name, Json body);
    /// The same for a message that gets no answer.
    Task<> Send(QString name, Json body);

signals:
    void Connected();
    void Closed();
    void ReceivedError(const std::exception_ptr& error);
    void ReceivedEvent(const QString& name, const Chess::Json& body);

private:
    void OnReceived(const QString& text);
    void OnClosed();
    void Answer(const Json& id, const QString& name, const Json& body);

    const QUrl _server;
    const std::unique_ptr<WebSocketAdapter> _transport;
    Clock& _clock;
    int _lastRequestId = 0;
    std::map<std::string, Completion<Json>> _pending;
};

} // namespace Chess::Online

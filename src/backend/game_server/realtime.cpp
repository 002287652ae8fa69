/*
 * Keeps the open sockets by session and by user, and runs each incoming message through the
 * handler registered for it. Receive holds back the connection's own outgoing frames while
 * Dispatch picks and calls the handler; the answer or the error then goes out ahead of them. The
 * session map owns the connections and the user map only points at them, so Open and Drop must
 * change both.
 */
#include "backend/game_server/realtime.h"

namespace Chess::Backend {

Realtime::Realtime(Router& router, GameApi& api, Database& database, Users& users) : _database(database) {
    router.AddSocket("/ws", [this, &api](const Request& request) -> Router::SocketTaker {
        // Checked before the upgrade, so a refusal can still be an HTTP answer. The taker copies
        // the user, as it runs after the request is gone.
        const User user = api.UserOf(SessionToken, request.Query("token").toUtf8());
        const bool appearsOnline = request.Query("status") == "true";
        return [=, this](QWebSocket& socket) { Open(socket, user, appearsOnline); };
    });
    On("ping", [](Connection&, const Json&) { return Frame("pong"); });
    On("rpc", [&api, &users](Connection& sender, const Json& body) {
        return Frame("rpc", api.CallRpc(users.Get(sender.UserId), body.get<Online::RpcMessage>()));
    });
    connect(&users, &Users::Deleting, this, [this](const User& user) {
        // The list is a copy, so Drop may change the map during the walk.
        for (Connection* connection : ConnectionsOf(user.Id)) {
            if (connection->_socket) {
                connection->_socket->close();
            }
            // Dropped at once; the queued Drop that the closing brings later finds nothing to do.
            Drop(connection->SessionId);
        }
    });
}

void Realtime::On(const QString& name, Handler handler) {
    _handlers.insert(name, std::move(handler));
}

Connection* Realtime::Find(const QString& sessionId) const {
    return _bySession.value(sessionId).get();
}

std::vector<Connection*> Realtime::ConnectionsOf(const QString& userId) const {
    const auto [first, last] = _byUser.equal_range(userId);
    return {first, last};
}

void Realtime::Send(const QString& userId, const Json& frame) const {
    for (Connection* connection : ConnectionsOf(userId)) {
        connection->Send(frame);
    }
}

void Realtime::Open(QWebSocket& socket, const User& user, bool appearsOnline) {
    const auto connection = std::make_shared<Connection>(socket, user, appearsOnline);
    const QString sessionId = connection->SessionId;
    _bySession.insert(sessionId, connection);
    _byUser.insert(user.Id, connection.get());
    connect(&socket, &QWebSocket::textMessageReceived, this, [this, sessionId](const QString& text) {
        // This shared pointer keeps the connection alive even if the handler drops it, as deleting
        // its user does.
        if (const auto sender = _bySession.value(sessionId)) {
            Receive(sender, text);
        }
    });
    // Queued, since a socket may notice its end inside a send, while a feature walks over its players.
    connect(
        &socket, &QWebSocket::disconnected, this, [this, sessionId] { Drop(sessionId); },
        Qt::QueuedConnection);
    emit Connected(*connection);
}

void Realtime::Drop(QString sessionId) {
    // Out of both maps before the signal, so listeners already see the user offline if this was
    // the last connection.
    if (const auto connection = _bySession.take(sessionId)) {
        _byUser.remove(connection->UserId, connection.get());
        CallAndReport([&] { emit Disconnected(*connection); });
    }
}

void Realtime::Receive(const std::shared_ptr<Connection>& sender, const QString& text) {
    QString correlationId;
    Json answer;
    sender->HoldFrames();
    try {
        const Json frame = ParseObject(text.toUtf8());
        // Read before the dispatch, so that an error from a handler can carry it too.
        correlationId = MemberOr<QString>(frame, "cid");
        _database.Atomically([&] { answer = Dispatch(*sender, frame); });
    } catch (const std::exception&) {
        const Refusal refusal = Refusal::ForCurrentError();
        answer = Frame("error", Online::SocketError{static_cast<int>(refusal.Reason), refusal.what()});
    }
    if (!correlationId.isEmpty()) {
        // A null answer turns into an object here: cid "7" with no answer sends just {"cid":"7"}.
        answer["cid"] = correlationId;
    }
    sender->ReleaseFrames(answer);
}

Json Realtime::Dispatch(Connection& sender, const Json& frame) {
    // Members without a handler are passed over, as "cid" is here beside "ping".
    for (const auto& [name, body] : frame.items()) {
        if (const Handler handle = _handlers.value(QString::fromStdString(name))) {
            Require(body.is_object(), "A JSON object is expected.");
            return handle(sender, body);
        }
    }
    throw Refusal(Code::InvalidArgument, "Unrecognized message.");
}

} // namespace Chess::Backend

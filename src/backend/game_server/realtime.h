#pragma once

#include "backend/game_server/connection.h"
#include "backend/game_server/game_api.h"

namespace Chess::Backend {

/// The game server's socket, "/ws": who is connected, and what becomes of each message.
class Realtime : public QObject {
    Q_OBJECT

public:
    /// Returns the answer as a `Frame`, or `{}` for none; a request with a "cid" then gets an empty one.
    /// The answer goes out before whatever the handler sent to the same connection.
    using Handler = std::function<Json(Connection& sender, const Json& body)>;

    Realtime(Router& router, GameApi& api, Database& database, Users& users);

    /// Handles the frames that hold the named member.
    void On(const QString& name, Handler handler);

    /// Null once it has closed.
    Connection* Find(const QString& sessionId) const;
    std::vector<Connection*> ConnectionsOf(const QString& userId) const;
    bool IsOnline(const QString& userId) const { return !ConnectionsOf(userId).empty(); }
    /// To every connection of the user.
    void Send(const QString& userId, const Json& frame) const;

signals:
    void Connected(Connection& connection);
    /// It can't be found any more. Its user may have been deleted.
    void Disconnected(const Connection& connection);

private:
    void Open(QWebSocket& socket, const User& user, bool appearsOnline);
    void Drop(QString sessionId);
    void Receive(const std::shared_ptr<Connection>& sender, const QString& text);
    Json Dispatch(Connection& sender, const Json& frame);

    Database& _database;
    QMap<QString, Handler> _handlers;
    QHash<QString, std::shared_ptr<Connection>> _bySession;
    QMultiHash<QString, Connection*> _byUser;
};

} // namespace Chess::Backend

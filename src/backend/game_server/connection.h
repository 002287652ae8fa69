#pragma once

#include "backend/users/user.h"
#include "online/protocol/socket_records.h"

#include <QPointer>
#include <QWebSocket>

namespace Chess::Backend {

/// A socket frame, such as `Frame("match_data", state)`.
inline Json Frame(const char* name, Json body = Json::object()) {
    return {{name, std::move(body)}};
}

/// One open realtime socket; a user may have several. Remember its `SessionId`, never the object.
class Connection {
public:
    Connection(QWebSocket& socket, const User& user, bool appearsOnline);

    void Send(const Json& frame);
    Online::UserPresence ToPresence(const QString& status = {}) const;

    const QString SessionId;
    const QString UserId;
    const QString GameId;
    const QString Username;
    /// Whether those who follow the user are to see this connection.
    const bool AppearsOnline;

private:
    friend class Realtime;

    void HoldFrames();
    /// Sends the answer, if there is one, and then what was held.
    void ReleaseFrames(const Json& answer);

    QPointer<QWebSocket> _socket;
    std::optional<std::vector<Json>> _held;
};

} // namespace Chess::Backend

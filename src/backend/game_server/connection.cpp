/*
 * Sends frames over one user's socket, or holds them back while a message is handled, so that the
 * answer can go first. Once the socket object is gone, frames are dropped silently.
 */
#include "backend/game_server/connection.h"

#include "backend/http/listener.h"
#include "backend/identity/secrets.h"

namespace Chess::Backend {

Connection::Connection(QWebSocket& socket, const User& user, bool appearsOnline)
    : SessionId(NewUuid()), UserId(user.Id), GameId(user.GameId), Username(user.Username),
      AppearsOnline(appearsOnline), _socket(&socket) {}

void Connection::Send(const Json& frame) {
    if (_held) {
        _held->push_back(frame);
    } else if (_socket) {
        SendFrame(*_socket, frame);
    }
}

Online::UserPresence Connection::ToPresence(const QString& status) const {
    return {.UserId = GameId, .SessionId = SessionId, .Username = Username, .Status = status};
}

void Connection::HoldFrames() {
    _held.emplace();
}

void Connection::ReleaseFrames(const Json& answer) {
    // Ends the hold first, or Send would queue the answer and the frames again. Needs a HoldFrames
    // before it.
    const std::vector<Json> held = *std::exchange(_held, std::nullopt);
    if (!answer.is_null()) {
        Send(answer);
    }
    for (const Json& frame : held) {
        Send(frame);
    }
}

} // namespace Chess::Backend

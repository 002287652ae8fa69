/*
 * Listens for push messages on a socket that is opened with this device's token, and passes on the
 * text members of each one.
 */
#include "platform/backend_link/backend_push.h"

#include <QUuid>

namespace Chess {
namespace {

constexpr auto Topic = "push";

} // namespace

Task<QString> BackendPush::GetTokenAsync() {
    // The stream marks that listening has begun, so later calls return the same token without
    // opening a second socket.
    if (!_messages) {
        _token = StoredOrNewToken();
        _messages.emplace(_link.SocketRequest("/push", _token), _clock);
        connect(&*_messages, &EventStream::Received, this,
                [this](const Json& message) { emit MessageReceived(TextsIn(message)); });
    }
    co_return _token;
}

QString BackendPush::StoredOrNewToken() const {
    QString token = TextIn(_link.ReadNote(Topic), "token");
    if (token.isEmpty()) {
        // Id128 gives 32 hex digits without braces or dashes. It is stored before use, so the next
        // run finds the same token.
        token = QUuid::createUuid().toString(QUuid::Id128);
        _link.WriteNote(Topic, {{"token", token}});
    }
    return token;
}

} // namespace Chess

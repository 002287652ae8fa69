#pragma once

#include "backend_support/test_backend.h"

#include <QWebSocket>

#include <deque>

namespace Chess::Testing {

/// A bare realtime socket to the backend. Each operation runs the event loop until it is done.
class TestSocket {
public:
    /// Connects, or is refused.
    TestSocket(const Backend::BackendThread& backend, const QString& sessionToken);

    bool IsOpen() const { return _socket.state() == QAbstractSocket::ConnectedState; }
    void SendText(const QString& text) { _socket.sendTextMessage(text); }
    /// Sends `{name: body}` with a "cid", and gives the answer without it.
    Json Request(const char* name, const Json& body = Json::object());
    /// Takes the next frame that isn't an answer to `Request`; null if the socket closes first.
    Json NextEvent();
    /// Takes all the events that the backend has sent so far.
    std::vector<Json> TakeEvents();

private:
    std::deque<Json> _events;
    std::optional<Json> _answer;
    QWebSocket _socket;
};

} // namespace Chess::Testing

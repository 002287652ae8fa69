/*
 * Sorts the frames of one web socket into answers, which carry a "cid", and events, which don't,
 * and lets a test wait for either as if it were a plain call. The message handler fills `_answer`
 * and `_events` while `RunUntil` runs the event loop.
 */
#include "backend_support/test_socket.h"

#include <QNetworkProxy>

namespace Chess::Testing {

TestSocket::TestSocket(const Backend::BackendThread& backend, const QString& sessionToken) {
    QObject::connect(&_socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
        Json frame = TryParseJson(text.toUtf8()).value();
        if (frame.erase("cid") > 0) {
            _answer = std::move(frame);
        } else {
            _events.push_back(std::move(frame));
        }
    });
    QUrl url = backend.Url().resolved("/ws?lang=en&status=true&token=" + sessionToken);
    url.setScheme("ws");
    _socket.setProxy(QNetworkProxy::NoProxy);
    _socket.open(url);
    // A refused connection ends the wait too, so the caller has to ask `IsOpen`.
    EXPECT_TRUE(
        RunUntil([this] { return IsOpen() || _socket.state() == QAbstractSocket::UnconnectedState; }));
}

Json TestSocket::Request(const char* name, const Json& body) {
    // An answer left from an earlier request would end the wait below at once.
    _answer.reset();
    SendText(ToText({{"cid", "1"}, {name, body}}));
    EXPECT_TRUE(RunUntil([this] { return _answer || !IsOpen(); }));
    return _answer.value_or(Json());
}

Json TestSocket::NextEvent() {
    EXPECT_TRUE(RunUntil([this] { return !_events.empty() || !IsOpen(); }));
    if (_events.empty()) {
        return {};
    }
    Json event = std::move(_events.front());
    _events.pop_front();
    return event;
}

std::vector<Json> TestSocket::TakeEvents() {
    // Frames keep their order, so events sent before the ping's answer are queued by now.
    Request("ping");
    const std::deque<Json> events = std::exchange(_events, {});
    return {events.begin(), events.end()};
}

} // namespace Chess::Testing

#include "online/client/server/realtime_connection.h"

#include "online/client/transport/url.h"
#include "online/protocol/online_errors.h"
#include "online/protocol/socket_records.h"

namespace Chess::Online {
namespace {

constexpr auto RequestIdMember = "cid";
constexpr auto ErrorMember = "error";

std::exception_ptr RefusalOf(const Json& body) {
    SocketError error;
    RecordReader([](const QString&) {}).Read(body, error);
    return std::make_exception_ptr(WebSocketException(error.Message));
}

std::exception_ptr NetworkFailure(const QString& reason) {
    return std::make_exception_ptr(NetworkException(reason));
}

/// The one member of a frame beside its request id; none in an empty answer.
std::pair<QString, Json> ContentOf(const Json& frame) {
    for (const auto& [name, body] : frame.items()) {
        if (name != RequestIdMember) {
            return {QString::fromStdString(name), body};
        }
    }
    return {{}, Json::object()};
}

} // namespace

RealtimeConnection::RealtimeConnection(QUrl server, std::unique_ptr<WebSocketAdapter> transport, Clock& clock)
    : _server(std::move(server)), _transport(std::move(transport)), _clock(clock) {
    connect(_transport.get(), &WebSocketAdapter::Connected, this, &RealtimeConnection::Connected);
    connect(_transport.get(), &WebSocketAdapter::Closed, this, &RealtimeConnection::OnClosed);
    connect(_transport.get(), &WebSocketAdapter::Received, this, &RealtimeConnection::OnReceived);
    connect(_transport.get(), &WebSocketAdapter::Failed, this,
            [this](const QString& reason) { emit ReceivedError(NetworkFailure(reason)); });
}

void RealtimeConnection::Connect(const Session& session) {
    QUrl server = _server;
    server.setScheme(_server.scheme() == "http" ? "ws" : "wss");
    const Query query = Query().Add("lang", "en").Add("status", "true").Add("token", session.AuthToken());
    _transport->Connect(MakeUrl(server, "/ws", query));
}

Task<Json> RealtimeConnection::Request(QString name, Json body) {
    const std::string id = std::to_string(++_lastRequestId);
    const Completion<Json> answer = _pending[id];
    const auto forget = Finally([&] { _pending.erase(id); });
    const Timer timeout = _clock.After(
        AnswerTimeout, [answer] { answer.TrySetException(NetworkFailure("The request has timed out")); },
        TimeBase::Real);
    co_await _transport->Send(ToText({{RequestIdMember, id}, {name.toStdString(), body}}));
    co_return co_await answer.Wait(Lifetime());
}

Task<> RealtimeConnection::Send(QString name, Json body) {
    return _transport->Send(ToText({{name.toStdString(), body}}));
}

void RealtimeConnection::OnReceived(const QString& text) {
    const auto frame = TryParseJson(text.toUtf8());
    if (!frame || !frame->is_object()) {
        emit ReceivedError(std::make_exception_ptr(WebSocketException("The server sent a malformed frame")));
        return;
    }
    const auto [name, body] = ContentOf(*frame);
    if (const auto id = frame->find(RequestIdMember); id != frame->end()) {
        Answer(*id, name, body);
    } else if (name == ErrorMember) {
        emit ReceivedError(RefusalOf(body));
    } else {
        emit ReceivedEvent(name, body);
    }
}

void RealtimeConnection::Answer(const Json& id, const QString& name, const Json& body) {
    const auto found = id.is_string() ? _pending.find(id.get<std::string>()) : _pending.end();
    if (found != _pending.end()) {
        const Completion<Json> answer = found->second;
        name == ErrorMember ? answer.TrySetException(RefusalOf(body)) : answer.TrySetResult(body);
    }
}

void RealtimeConnection::OnClosed() {
    // The owner hears of it first, so that a request which is then repeated asks for a new connection.
    const auto unanswered = std::exchange(_pending, {});
    emit Closed();
    for (const auto& [id, answer] : unanswered) {
        answer.TrySetException(NetworkFailure("The socket has closed"));
    }
}

} // namespace Chess::Online

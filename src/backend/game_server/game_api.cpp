/*
 * Puts HTTP calls behind a session token and runs named functions for both the HTTP route and the
 * socket. Add wraps each handler so that the caller is looked up before it runs. Both ways into an
 * RPC meet in CallRpc, which takes and returns the payload as JSON text.
 */
#include "backend/game_server/game_api.h"

namespace Chess::Backend {
namespace {

Json ErrorBody(const Refusal& refusal) {
    return Online::ServerError{refusal.Reason, refusal.what()};
}

std::optional<QString> PayloadOf(const Request& request) {
    if (request.RawBody.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<Json> body = TryParseJson(request.RawBody);
    // The body is JSON text within a JSON string, so an object sent bare is refused.
    Require(body && body->is_string(), "The payload must be sent as a JSON string.");
    return body->get<QString>();
}

} // namespace

GameApi::GameApi(Router& router, Tokens& tokens, Users& users)
    : _router(router), _tokens(tokens), _users(users) {
    _router.WriteRefusalsWith("v2", ErrorBody);
    _router.WriteRefusalsWith("ws", ErrorBody);
    Add(Method::Post, "/v2/rpc/{id}", [this](const User& caller, const Request& request) {
        return Json(CallRpc(caller, {request.Path("id"), PayloadOf(request)}));
    });
}

void GameApi::Add(Method method, const QString& pattern, Handler handler) {
    _router.Add(method, pattern, [this, handler](const Request& request) {
        return Response{.Body = handler(UserOf(SessionToken, request.Credentials("Bearer")), request)};
    });
}

void GameApi::AddRpc(const QString& id, Rpc rpc) {
    _rpcs.insert(id, std::move(rpc));
}

Online::RpcMessage GameApi::CallRpc(const User& caller, const Online::RpcMessage& call) const {
    // An unknown id yields an empty function, which tests as false.
    const Rpc rpc = _rpcs.value(call.Id);
    if (!rpc) {
        throw Refusal(Code::NotFound, "RPC function not found");
    }
    // A payload that is missing or empty counts as an empty object.
    const QByteArray payload = call.Payload.value_or("").toUtf8();
    return {call.Id, ToText(rpc(caller, payload.isEmpty() ? Json::object() : ParseObject(payload)))};
}

User GameApi::UserOf(const TokenKind& kind, const QByteArray& token) const {
    std::optional<User> user = _users.FindByGameId(_tokens.Verify(kind, token));
    if (!user) {
        throw Refusal(Code::Unauthenticated, "The account no longer exists.");
    }
    return std::move(*user);
}

} // namespace Chess::Backend

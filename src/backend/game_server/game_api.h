#pragma once

#include "backend/http/router.h"
#include "backend/identity/tokens.h"
#include "backend/users/users.h"

namespace Chess::Backend {

/// The game server's HTTP calls, below "/v2", and its RPCs. Callers show a session token.
class GameApi {
public:
    using Handler = std::function<Json(const User& caller, const Request& request)>;
    /// Gets the parsed payload, an empty object if there is none, and answers the reply's.
    using Rpc = std::function<Json(const User& caller, const Json& payload)>;

    GameApi(Router& router, Tokens& tokens, Users& users);

    void Add(Method method, const QString& pattern, Handler handler);
    /// Makes a function callable over both HTTP and the socket.
    void AddRpc(const QString& id, Rpc rpc);

    Online::RpcMessage CallRpc(const User& caller, const Online::RpcMessage& call) const;
    /// The user of a session token or a session's refresh token. Refuses one whose user is deleted.
    User UserOf(const TokenKind& kind, const QByteArray& token) const;

private:
    Router& _router;
    Tokens& _tokens;
    Users& _users;
    QMap<QString, Rpc> _rpcs;
};

} // namespace Chess::Backend

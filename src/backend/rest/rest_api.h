#pragma once

#include "backend/http/router.h"
#include "backend/identity/tokens.h"
#include "backend/users/users.h"

namespace Chess::Backend {

/// The usual answer of a handler.
inline Json Envelope(Json data = Json::object()) {
    return {{"data", std::move(data)}};
}

/// The REST API: callers show an ID token, answers are envelopes, refusals are problem documents.
///
/// The placeholder `{me}` in a pattern must be the caller's own id, or the request is refused.
class RestApi {
public:
    RestApi(Router& router, Tokens& tokens, Users& users);

    /// For registered users.
    void Add(Method method, const QString& pattern, std::function<Json(const User&, const Request&)> handler);
    /// For anybody signed in, registered or not. The handler gets the caller's id.
    void AddForIdentity(Method method, const QString& pattern,
                        std::function<Json(const QString&, const Request&)> handler);
    /// For callers who can't be signed in yet.
    void AddPublic(Method method, const QString& pattern, std::function<Json(const Request&)> handler);

private:
    Router& _router;
    Tokens& _tokens;
    Users& _users;
};

} // namespace Chess::Backend

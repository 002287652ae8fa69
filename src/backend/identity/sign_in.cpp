/*
 * Registers three public routes that each end in `Grant`, which issues an ID token and a refresh
 * token for a user. Anonymous sign-in makes up the user, while the other two take it from a token
 * that `Tokens` verifies. The handlers keep a pointer to this object, so it must outlive their
 * use.
 */
#include "backend/identity/sign_in.h"

#include "backend/identity/secrets.h"

namespace Chess::Backend {

SignIn::SignIn(RestApi& api, Tokens& tokens, Clock& clock)
    : _tokens(tokens), _newIdentities(clock, NewIdentitiesAtOnce, NewIdentitiesPerSecond) {
    const auto exchange = [this](TokenKind kind) {
        // The kind is copied into the handler, which runs long after this constructor returns. It
        // ties each route to one kind: a refresh token sent to the custom-token route is refused.
        return [this, kind](const Request& request) {
            return Grant(_tokens.Verify(kind, request.Body().at("token").get<QString>().toUtf8()));
        };
    };
    api.AddPublic(Method::Post, "/identity/anonymous", [this](const Request& request) {
        // Comes first, so that a caller over the limit gets no identity.
        _newIdentities.Take(request);
        return Grant(NewUserId());
    });
    api.AddPublic(Method::Post, "/identity/custom-token", exchange(CustomToken));
    api.AddPublic(Method::Post, "/identity/refresh", exchange(IdRefreshToken));
}

Json SignIn::Grant(const QString& userId) const {
    return Envelope({{"user_id", userId},
                     {"id_token", _tokens.Issue(IdToken, userId)},
                     {"refresh_token", _tokens.Issue(IdRefreshToken, userId)},
                     {"expires_in", IdToken.Lifetime->count()}});
}

} // namespace Chess::Backend

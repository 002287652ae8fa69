/*
 * Reads the claims out of both tokens at login and refuses a session token without a user id.
 */
#include "online/client/server/session.h"

#include "runtime/format.h"

namespace Chess::Online {
namespace {

/// The middle part of a JWT. Only the server can check the signature.
SessionClaims ClaimsOf(const QString& token) {
    const auto payload =
        QByteArray::fromBase64(token.section('.', 1, 1).toLatin1(), QByteArray::Base64UrlEncoding);
    SessionClaims claims;
    RecordReader([](const QString&) {}).Read(TryParseJson(payload).value_or(Json()), claims);
    return claims;
}

} // namespace

Session::Session(const SessionTokens& tokens)
    : _tokens(tokens), _claims(ClaimsOf(tokens.Token)), _refreshClaims(ClaimsOf(tokens.RefreshToken)) {
    // Only the session token is checked. The refresh token may be empty, so a session is accepted
    // even if no claims could be read from it.
    if (_claims.UserId.isEmpty()) {
        throw std::runtime_error("The game server sent a malformed session token");
    }
}

QString Session::Description() const {
    return Format("user {0}, expires at {1}", _claims.UserId, _claims.ExpiresAt);
}

} // namespace Chess::Online

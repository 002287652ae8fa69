#pragma once

#include "online/protocol/server_records.h"
#include "runtime/clock.h"

namespace Chess::Online {

/// A login at the game server.
class Session {
public:
    /// Raises `std::runtime_error` if the session token can't be read.
    explicit Session(const SessionTokens& tokens);

    const QString& AuthToken() const { return _tokens.Token; }
    /// May be empty.
    const QString& RefreshToken() const { return _tokens.RefreshToken; }
    const QString& UserId() const { return _claims.UserId; }

    bool IsExpired(UtcTime at) const { return ExpiryOf(_claims) < at; }
    bool IsRefreshExpired(UtcTime at) const { return ExpiryOf(_refreshClaims) < at; }

    /// For logs: holds neither token.
    QString Description() const;

private:
    static UtcTime ExpiryOf(const SessionClaims& claims) {
        return UtcTime(std::chrono::seconds(claims.ExpiresAt));
    }

    SessionTokens _tokens;
    SessionClaims _claims;
    SessionClaims _refreshClaims;
};

/// Shared, since a refresh renews a session in place. Null stands for no session.
using SessionPtr = std::shared_ptr<Session>;

} // namespace Chess::Online

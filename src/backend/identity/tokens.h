#pragma once

#include "backend/storage/database.h"

namespace Chess::Backend {

/// What a token is good for. One made for one use is refused for every other.
struct TokenKind {
    const char* Audience;
    /// None: for ever.
    std::optional<std::chrono::seconds> Lifetime;
};

/// Names an identity user to the REST API and at the game server's login.
constexpr TokenKind IdToken{"id", 1h};
/// Kept by the device to get new ID tokens. An anonymous user has no other way back in, so it lasts.
constexpr TokenKind IdRefreshToken{"id-refresh", std::nullopt};
/// Lets another device sign in as the user.
constexpr TokenKind CustomToken{"custom", 1h};
constexpr TokenKind SessionToken{"session", 1h};
constexpr TokenKind SessionRefreshToken{"session-refresh", std::chrono::days(7)};

/// Signs and checks JSON web tokens, with a key made at the first start. The key has a file of its own, so
/// that a damaged database, which starts anew, signs nobody out.
class Tokens {
public:
    static constexpr auto KeyFileName = "signing_key";

    Tokens(const Options& options, Database& database, Clock& clock);

    QString Issue(const TokenKind& kind, const QString& userId, Json claims = Json::object()) const;
    /// The user that the token was issued for. A forged, expired or misused one refuses the request.
    QString Verify(const TokenKind& kind, const QByteArray& token) const;

private:
    QByteArray SignatureOf(const QByteArray& content) const;

    Clock& _clock;
    QByteArray _key;
};

} // namespace Chess::Backend

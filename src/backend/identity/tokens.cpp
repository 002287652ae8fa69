/*
 * Issues and verifies tokens of three parts joined by dots: header, claims and an HMAC-SHA256
 * signature over the first two. The constructor settles the key, from its file, from the database
 * or newly made, before anything can be signed. `Issue` and `Verify` both go through
 * `SignatureOf`, so they agree as long as the key stays the same.
 */
#include "backend/identity/tokens.h"

#include "backend/http/request.h"
#include "backend/identity/secrets.h"
#include "backend/storage/private_files.h"
#include "backend/times.h"

#include <QDir>
#include <QMessageAuthenticationCode>

namespace Chess::Backend {
namespace {

// At five bits a character, 52 characters carry 260 bits, just above the 256 of a SHA-256 hash.
constexpr int KeyLength = 52;
// This alphabet has no dot, so `Verify` can split a token at its dots.
constexpr auto Base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray Encode(const Json& json) {
    return ToText(json).toUtf8().toBase64(Base64Url);
}

/// Takes as long wherever the two differ, so that timing doesn't give a signature away.
bool AreEqual(const QByteArray& first, const QByteArray& second) {
    // The sizes are compared first because `transform_reduce` reads as many bytes of the second as
    // the first has.
    return first.size() == second.size() && std::transform_reduce(first.begin(), first.end(), second.begin(),
                                                                  0, std::bit_or(), std::bit_xor()) == 0;
}

/// A key cut short signs nothing that the whole one signed, so it is kept aside and a new one is made.
void KeepDamaged(const QString& path) {
    const QString kept = PrivateFiles::FreeNumberedName(path + ".damaged", {""});
    // Failure stops the start here, before the constructor writes a new key over the damaged file.
    if (!QFile::rename(path, kept)) {
        throw std::runtime_error(QString("%1 is damaged and can't be moved aside").arg(path).toStdString());
    }
    PrivateFiles::Restrict(kept);
    qWarning().noquote() << "The signing key" << path << "is damaged: it was kept as" << kept
                         << "and a new one signs everyone out.";
}

} // namespace

Tokens::Tokens(const Options& options, Database& database, Clock& clock) : _clock(clock) {
    const QString path = QDir(options.DataDirectory).filePath(KeyFileName);
    // Older folders kept the key in the database, whence it moves to its file.
    database.Define("tokens", {"CREATE TABLE signing_key (secret TEXT NOT NULL)"});
    // Whitespace around the key doesn't count: 52 characters and a newline are accepted, 51 and a
    // newline are taken as damaged.
    if (const std::optional<QByteArray> kept = PrivateFiles::Read(path);
        kept && kept->trimmed().size() >= KeyLength) {
        _key = kept->trimmed();
    } else {
        if (kept) {
            KeepDamaged(path);
        }
        const auto stored = database.SelectOne("SELECT secret FROM signing_key");
        // A key still in the database is preferred to a new one, so tokens signed with it stay
        // valid.
        _key = stored ? stored->Text("secret").toUtf8() : NewSecret(KeyLength).toUtf8();
        PrivateFiles::Write(path, _key);
    }
    PrivateFiles::Restrict(path);
    // Comes after the file is written: the other way round, a stop between the two steps would
    // lose the key.
    database.Execute("DELETE FROM signing_key");
}

QString Tokens::Issue(const TokenKind& kind, const QString& userId, Json claims) const {
    // Set after the caller's claims, so they replace any of the same name.
    claims["aud"] = kind.Audience;
    claims["uid"] = userId;
    if (kind.Lifetime) {
        claims["exp"] = UnixSeconds(_clock.UtcNow()) + kind.Lifetime->count();
    }
    const QByteArray content = Encode({{"alg", "HS256"}, {"typ", "JWT"}}) + '.' + Encode(claims);
    return content + '.' + SignatureOf(content);
}

QString Tokens::Verify(const TokenKind& kind, const QByteArray& token) const {
    const QByteArrayList pieces = token.split('.');
    // The signature is checked before the claims are decoded, so what gets parsed was signed with
    // this key. The header's algorithm is never read: the signature is computed the same way
    // whatever it says.
    if (pieces.size() == 3 && AreEqual(pieces[2], SignatureOf(pieces[0] + '.' + pieces[1]))) {
        const Json claims = ParseObject(QByteArray::fromBase64(pieces[1], Base64Url));
        // A token still holds in the very second of its expiry: a one-hour token issued at 1000 is
        // accepted up to and including 4600.
        if (claims.at("aud") == kind.Audience &&
            (!kind.Lifetime || claims.at("exp") >= UnixSeconds(_clock.UtcNow()))) {
            return claims.at("uid").get<QString>();
        }
    }
    throw Refusal(Code::Unauthenticated, "The token is invalid or has expired.");
}

QByteArray Tokens::SignatureOf(const QByteArray& content) const {
    return QMessageAuthenticationCode::hash(content, _key, QCryptographicHash::Sha256).toBase64(Base64Url);
}

} // namespace Chess::Backend

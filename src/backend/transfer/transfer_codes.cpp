#include "backend/transfer/transfer_codes.h"

#include "backend/identity/secrets.h"

#include <QCryptographicHash>

namespace Chess::Backend {
namespace {

constexpr int CodeLength = 16;
constexpr int CodesKeptPerUser = 5;

/// Only this is stored. People type the code, so case and blanks around it don't count.
QString DigestOf(const QString& code) {
    return QCryptographicHash::hash(code.trimmed().toUpper().toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

TransferCodes::TransferCodes(RestApi& api, Database& database, Tokens& tokens, Clock& clock)
    : _database(database), _tokens(tokens), _clock(clock) {
    _database.Define("transfer codes", {R"(CREATE TABLE transfer_codes (
                                               digest TEXT PRIMARY KEY,
                                               user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
                                               expires_at INTEGER NOT NULL, transfer_data TEXT NOT NULL))"});
    api.Add(Method::Post, "/sign-in-tokens", std::bind_front(&TransferCodes::Create, this));
    api.AddPublic(Method::Get, "/sign-in-tokens/{code}", std::bind_front(&TransferCodes::Redeem, this));
}

Json TransferCodes::Create(const User& caller, const Request& request) {
    const auto data = request.Body().at("transfer_data").get<Online::SignInTokenRetrievedTransferData>();
    const QString code = NewSecret(CodeLength);
    const UtcTime now = _clock.UtcNow();
    _database.Execute("INSERT INTO transfer_codes VALUES (?, ?, ?, ?)", DigestOf(code), caller.Id,
                      now + Lifetime, Json(data));
    _database.Execute(R"(DELETE FROM transfer_codes WHERE expires_at <= ? OR rowid IN (
                             SELECT rowid FROM transfer_codes WHERE user_id = ?
                             ORDER BY rowid DESC LIMIT -1 OFFSET ?))",
                      now, caller.Id, CodesKeptPerUser);
    return Envelope(Online::SignInTokenCreatedData{code});
}

Json TransferCodes::Redeem(const Request& request) {
    const auto row = _database.SelectOne("SELECT * FROM transfer_codes WHERE digest = ? AND expires_at > ?",
                                         DigestOf(request.Path("code")), _clock.UtcNow());
    if (!row) {
        throw Refusal(Code::NotFound, "The code is unknown or has expired.");
    }
    return Envelope(Online::SignInTokenRetrievedData{
        _tokens.Issue(CustomToken, row->Text("user_id")),
        row->Document("transfer_data").get<Online::SignInTokenRetrievedTransferData>()});
}

} // namespace Chess::Backend

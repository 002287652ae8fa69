/*
 * Masks the known secret first, both raw and percent-encoded, then secret JSON members, escaped
 * tokens in payloads and signed tokens wherever they stand.
 */
#include "online/client/transport/secrets.h"

#include <QRegularExpression>
#include <QUrl>

namespace Chess::Online {

QString MaskSecrets(QString text, const QString& knownSecret) {
    static const QString mask = "***";
    static const QString jsonText = R"re("(?:[^"\\]++|\\.)*+"?)re";
    // The closing quote and brace are optional so that a value cut short still matches. The
    // possessive quantifiers keep long text from causing heavy backtracking.
    static const QRegularExpression secretMember(
        QString(
            R"re(("(?:\w*token|token_id|transfer_data|server_key)"\s*:\s*)(?:%1|\{(?:%1|[^}"]++)*+\}?))re")
            .arg(jsonText),
        QRegularExpression::CaseInsensitiveOption);
    // The payload of a server function is JSON inside a JSON text, so its quotes are escaped.
    static const QRegularExpression payloadToken(R"re((\\"\w*token\\"\s*:\s*\\")[^"\\]*+)re");
    static const QRegularExpression signedToken(R"(eyJ[\w-]*+\.[\w.-]*+)");

    // Replacing an empty string would insert the mask between all characters.
    if (!knownSecret.isEmpty()) {
        text.replace(knownSecret, mask).replace(QUrl::toPercentEncoding(knownSecret), mask);
    }
    return text.replace(secretMember, "\\1\"" + mask + '"')
        .replace(payloadToken, "\\1" + mask)
        .replace(signedToken, mask);
}

} // namespace Chess::Online

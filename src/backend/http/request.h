#pragma once

#include "backend/http/refusal.h"
#include "runtime/json.h"

#include <QHash>
#include <QMap>
#include <QUrlQuery>

namespace Chess::Backend {

enum class Method { Get, Post, Put, Delete, Other };

/// One HTTP request. The readers refuse what is malformed.
struct Request {
    /// More values of one key than any list the game sends, with room to spare.
    static constexpr qsizetype MaxListValues = 1000;

    Method Verb = Method::Get;
    QStringList Segments;
    /// Each key's values in their order, decoded once: `DecodeQuery`.
    QHash<QString, QStringList> QueryValues;
    QByteArray Authorization;
    QByteArray RawBody;
    /// The caller's network address.
    QString Address;
    QMap<QString, QString> Placeholders;

    /// What stood for `{name}` in the route's pattern.
    QString Path(const QString& name) const { return Placeholders.value(name); }

    /// Empty if absent.
    QString Query(const QString& name) const;
    /// Every value of a repeated key, each once. Refuses more than `MaxListValues`.
    QStringList QueryList(const QString& name) const;
    std::optional<qint64> QueryNumber(const QString& name) const;
    /// A limit or an offset, from 0 to `max`.
    int QueryCount(const QString& name, int fallback, int max) const;

    /// The credentials of the given scheme, such as "Bearer"; empty if there are none.
    QByteArray Credentials(const QByteArray& scheme) const;
    /// The body, which must be a JSON object.
    Json Body() const;
};

struct Response {
    int Status = 200;
    Json Body = Json::object();
};

QHash<QString, QStringList> DecodeQuery(const QUrlQuery& query);
/// Refuses anything but a JSON object.
Json ParseObject(const QByteArray& utf8);
/// Refuses a text that is longer than the limit.
const QString& Limited(const QString& text, qsizetype maxLength);

} // namespace Chess::Backend

/*
 * Reads typed values out of a request's query, authorization and body, and refuses through
 * `Require` what doesn't fit. The query is decoded into lists by key, from which the other readers
 * take their values. Numbers build on each other: `QueryCount` narrows what `QueryNumber` parsed
 * from the first value that `Query` found.
 */
#include "backend/http/request.h"

#include "runtime/format.h"

namespace Chess::Backend {

QString Request::Query(const QString& name) const {
    return QueryValues.value(name).value(0);
}

QStringList Request::QueryList(const QString& name) const {
    QStringList values = QueryValues.value(name);
    // Duplicates go before the count, so repeats of one value don't use up the limit.
    values.removeDuplicates();
    Require(values.size() <= MaxListValues, Format("'{}' takes at most {} values.", name, MaxListValues));
    return values;
}

std::optional<qint64> Request::QueryNumber(const QString& name) const {
    const QString text = Query(name);
    // A key with an empty value, as in "limit=", counts as absent, so `QueryCount` uses its
    // fallback.
    if (text.isEmpty()) {
        return std::nullopt;
    }
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    Require(isNumber, Format("'{}' must be a whole number.", name));
    return number;
}

int Request::QueryCount(const QString& name, int fallback, int max) const {
    const qint64 count = QueryNumber(name).value_or(fallback);
    // Checked while still 64 bits wide: 4294967297 is refused here, where a cast first would make
    // it 1. The fallback must lie in the range too.
    Require(count >= 0 && count <= max, Format("'{}' must be from 0 to {}.", name, max));
    return static_cast<int>(count);
}

QByteArray Request::Credentials(const QByteArray& scheme) const {
    // The space keeps a longer scheme with the same beginning from matching. The comparison heeds
    // case.
    return Authorization.startsWith(scheme + ' ') ? Authorization.mid(scheme.size() + 1) : QByteArray();
}

Json Request::Body() const {
    return ParseObject(RawBody);
}

QHash<QString, QStringList> DecodeQuery(const QUrlQuery& query) {
    QHash<QString, QStringList> values;
    for (auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        values[key].append(std::move(value));
    }
    return values;
}

Json ParseObject(const QByteArray& utf8) {
    std::optional<Json> parsed = TryParseJson(utf8);
    Require(parsed && parsed->is_object(), "A JSON object is expected.");
    return std::move(*parsed);
}

// Returns its own argument, so the result lives no longer than the text passed in. The length is
// in UTF-16 units: an emoji outside the basic plane counts as two.
const QString& Limited(const QString& text, qsizetype maxLength) {
    Require(text.size() <= maxLength, Format("A text is longer than {} characters.", maxLength));
    return text;
}

} // namespace Chess::Backend

#pragma once

#include <QUrl>

#include <vector>

namespace Chess::Online {

/// Query parameters, in order. A list repeats its name.
class Query {
public:
    Query& Add(const QString& name, const QString& value);
    Query& Add(const QString& name, qint64 value) { return Add(name, QString::number(value)); }
    Query& AddEach(const QString& name, const std::vector<QString>& values);
    Query& AddUnlessEmpty(const QString& name, const QString& value);
    Query& AddIfGiven(const QString& name, std::optional<qint64> value);

    QByteArray Encoded() const { return _pairs.join('&'); }

private:
    QByteArrayList _pairs;
};

/// A value encoded as one segment of a path, so that it can't address anything else.
QString Segment(const QString& value);

/// The base with an encoded path and a query added.
QUrl MakeUrl(const QUrl& base, const QString& path, const Query& query);

/// Whether a token may travel there: over TLS, or in the clear without leaving this computer.
bool IsSafeForSecrets(const QUrl& url);

} // namespace Chess::Online

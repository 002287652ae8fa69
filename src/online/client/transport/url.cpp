/*
 * Builds encoded URLs and decides which ones may carry a secret, a test that both the HTTP client
 * and the WebSocket adapter make before connecting.
 */
#include "online/client/transport/url.h"

#include <QHostAddress>

namespace Chess::Online {

Query& Query::Add(const QString& name, const QString& value) {
    _pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return *this;
}

Query& Query::AddEach(const QString& name, const std::vector<QString>& values) {
    for (const QString& value : values) {
        Add(name, value);
    }
    return *this;
}

Query& Query::AddUnlessEmpty(const QString& name, const QString& value) {
    return value.isEmpty() ? *this : Add(name, value);
}

Query& Query::AddIfGiven(const QString& name, std::optional<qint64> value) {
    return value ? Add(name, *value) : *this;
}

QString Segment(const QString& value) {
    // Encoding can't disarm these two, since "%2E" means the same as ".". Encoded twice, they name nothing.
    if (value == "." || value == "..") {
        return QString(value).replace('.', "%252E");
    }
    return QUrl::toPercentEncoding(value);
}

// The path must begin with a slash and be encoded already, with variable parts passed through
// `Segment`. A base ending in `/api/` and the path `/v2/user` give `/api/v2/user`, without a
// doubled slash.
QUrl MakeUrl(const QUrl& base, const QString& path, const Query& query) {
    QByteArray url = base.toEncoded();
    if (url.endsWith('/')) {
        url.chop(1);
    }
    url += path.toUtf8();
    if (const QByteArray pairs = query.Encoded(); !pairs.isEmpty()) {
        url += '?' + pairs;
    }
    return QUrl::fromEncoded(url);
}

bool IsSafeForSecrets(const QUrl& url) {
    if (url.scheme() == "https" || url.scheme() == "wss") {
        return true;
    }
    // No name is looked up: a host name other than `localhost` parses to a null address, which is
    // not loopback.
    const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return isLoopback && (url.scheme() == "http" || url.scheme() == "ws");
}

} // namespace Chess::Online

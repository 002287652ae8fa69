/*
 * Sends HTTP requests to one backend and keeps small JSON notes about it in the data folder. Get
 * and Post build their request in RequestFor and leave the answer to DataOf, which unwraps "data"
 * or raises BackendLinkException. Notes are named after topic and backend, so the classes that
 * share this link must each use a topic of their own.
 */
#include "platform/backend_link/backend_link.h"

#include "runtime/clock.h"
#include "runtime/format.h"

#include <QNetworkReply>

namespace Chess {
namespace {

constexpr Duration SilenceLimit = 10s;
constexpr int HttpOk = 200;

} // namespace

BackendLink::BackendLink(BackendAddress address, DataFolder& folder)
    : _address(std::move(address)), _folder(folder) {
    // A redirect isn't followed; its 3xx status reaches DataOf and is raised as an error. The
    // bearer token therefore goes to no other address.
    _network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // Qt takes milliseconds here, so this relies on Duration counting in them: 10s must give
    // 10000. The limit is on time without any bytes moving, not on the whole transfer.
    _network.setTransferTimeout(static_cast<int>(SilenceLimit.count()));
}

Task<Json> BackendLink::Get(QString path) {
    return DataOf(_network.get(RequestFor(path, {})));
}

Task<Json> BackendLink::Post(QString path, Json body, QString bearerToken) {
    QNetworkRequest request = RequestFor(path, bearerToken);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    return DataOf(_network.post(request, ToText(body).toUtf8()));
}

QNetworkRequest BackendLink::SocketRequest(const QString& path, const QString& bearerToken) const {
    QNetworkRequest request = RequestFor(path, bearerToken);
    QUrl url = request.url();
    url.setScheme(url.scheme() == "https" ? "wss" : "ws");
    request.setUrl(url);
    return request;
}

Json BackendLink::ReadNote(const QString& topic) const {
    const std::optional<QByteArray> file = _folder.Read(FileOf(topic));
    if (!file) {
        return Json::object();
    }
    const std::optional<Json> note = TryParseJson(*file);
    // A file that parses but holds, say, an array is also damaged: callers look up members by name
    // and need an object.
    if (!note || !note->is_object()) {
        _folder.ReportDamaged(FileOf(topic), "not a JSON object");
        return Json::object();
    }
    return *note;
}

void BackendLink::WriteNote(const QString& topic, const Json& note) const {
    _folder.Write(FileOf(topic), ToText(note).toUtf8());
}

QNetworkRequest BackendLink::RequestFor(const QString& path, const QString& bearerToken) const {
    // Paths begin with a slash, so the one at the end of the base is removed: a base ending in
    // /api/ and the path /config give /api/config.
    QNetworkRequest request(_address.Url.toString(QUrl::StripTrailingSlash) + path);
    if (!bearerToken.isEmpty()) {
        request.setRawHeader("Authorization", "Bearer " + bearerToken.toUtf8());
    }
    return request;
}

Task<Json> BackendLink::DataOf(QNetworkReply* started) {
    // The reply owns this connection, so it is freed after finishing even if the coroutine is
    // never resumed.
    QObject::connect(started, &QNetworkReply::finished, started, &QObject::deleteLater);
    co_await WaitForSignal(*started, &QNetworkReply::finished, Lifetime());

    // Without an HTTP answer the attribute is an invalid QVariant, which converts to 0.
    const int status = started->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) {
        throw BackendLinkException("The backend could not be reached", status);
    }
    // An unreadable body becomes null, which contains no "data". The error below then still
    // carries the status, so a 401 with an empty body is seen as a 401.
    const Json body = TryParseJson(started->readAll()).value_or(Json());
    if (status != HttpOk || !body.contains("data")) {
        throw BackendLinkException(Format("The backend gave no usable answer (status {})", status), status);
    }
    co_return body["data"];
}

QString BackendLink::FileOf(const QString& topic) const {
    // For example, topic "identity" and the default name give identity.local.json.
    return Format("{}.{}.json", topic, _address.Name);
}

QString TextIn(const Json& object, const char* name) {
    // contains must come first: operator[] on a const Json requires the key. It is also false for
    // anything that isn't an object.
    return object.contains(name) && object[name].is_string() ? object[name].get<QString>() : QString();
}

QMap<QString, QString> TextsIn(const Json& object) {
    QMap<QString, QString> texts;
    for (const auto& [name, value] : object.items()) {
        // Numbers and booleans are left out, not converted. Null has no items and gives an empty
        // map.
        if (value.is_string()) {
            texts.insert(QString::fromStdString(name), value.get<QString>());
        }
    }
    return texts;
}

} // namespace Chess

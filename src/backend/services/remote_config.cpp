/*
 * Merges computed settings with those of an editable file and passes the result to clients. Values
 * builds the merged object for plain fetches and for Publish alike. A change in the file or its
 * folder leads to ReadFile and then Publish, which compares the result with what each subscriber
 * got last and sends it only where it differs.
 */
#include "backend/services/remote_config.h"

#include "backend/http/listener.h"

#include <QDir>

namespace Chess::Backend {
namespace {

Json AsText(const Json& value) {
    return value.is_string() ? value : Json(ToText(value));
}

} // namespace

RemoteConfig::RemoteConfig(const Options& options, Router& router, RestApi& api)
    : _path(QDir(options.DataDirectory).filePath(FileName)) {
    // NewOnly makes the opening fail if the file exists, so an edited one is never overwritten.
    if (QFile file(_path);
        file.open(QFile::WriteOnly | QFile::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
        file.write("{\n}\n");
    }
    ReadFile();

    // Editors often replace the file instead of writing to it, which only its folder notices.
    _watcher.addPath(options.DataDirectory);
    for (const auto signal : {&QFileSystemWatcher::fileChanged, &QFileSystemWatcher::directoryChanged}) {
        connect(&_watcher, signal, this, [this] {
            ReadFile();
            CallAndReport([this] { Publish(); });
        });
    }

    api.AddPublic(Method::Get, "/config", [this](const Request&) { return Envelope(Values()); });
    router.AddSocket("/config/updates", [this](const Request&) -> Router::SocketTaker {
        return std::bind_front(&RemoteConfig::Subscribe, this);
    });
}

void RemoteConfig::AddComputed(const QString& key, std::function<Json()> compute) {
    // A second function for the same key replaces the first. Subscribers hear of it at the next
    // Publish.
    _computed[key] = std::move(compute);
}

void RemoteConfig::Publish() {
    if (_subscribers.isEmpty()) {
        return;
    }
    const Json values = Values();
    for (auto [socket, sent] : _subscribers.asKeyValueRange()) {
        // The binding refers to the entry in the hash, so the exchange stores the new values there
        // and yields the old ones for the comparison.
        if (std::exchange(sent, values) != values) {
            SendFrame(*socket, values);
        }
    }
}

Json RemoteConfig::Values() const {
    Json values = Json::object();
    for (const auto& [key, compute] : _computed) {
        values[key.toStdString()] = AsText(compute());
    }
    // Written after the computed values, so a key in the file wins.
    for (const auto& [key, value] : _fileValues.items()) {
        values[key] = AsText(value);
    }
    return values;
}

void RemoteConfig::ReadFile() {
    QFile file(_path);
    if (!file.open(QFile::ReadOnly)) {
        return;
    }
    // The watcher drops a file that is removed or replaced, so the path is added again when
    // missing. Doing it before reading means a change made during the read is still noticed.
    if (!_watcher.files().contains(_path)) {
        _watcher.addPath(_path);
    }
    // A file that is half written or mistyped leaves the last good values in force.
    const QByteArray text = file.readAll();
    if (const std::optional<Json> values = TryParseJson(text); values && values->is_object()) {
        _fileValues = *values;
    } else if (!text.isEmpty()) {
        // Empty text gets no warning, since an editor may have just cleared the file before
        // writing it.
        qWarning() << _path << "is not a JSON object and is ignored";
    }
}

void RemoteConfig::Subscribe(QWebSocket& socket) {
    // The null value differs from any object, so the Publish below sends to the new socket even if
    // there are no settings.
    _subscribers.insert(&socket, Json());
    connect(&socket, &QObject::destroyed, this, [this, gone = &socket] { _subscribers.remove(gone); });
    Publish();
}

} // namespace Chess::Backend

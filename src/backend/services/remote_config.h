#pragma once

#include "backend/rest/rest_api.h"

#include <QFileSystemWatcher>
#include <QWebSocket>

namespace Chess::Backend {

/// The game's remote configuration: the keys that features compute, overridden by those of an editable
/// JSON file in the data folder. "/config" answers all values as texts; the socket "/config/updates"
/// sends them when it opens and whenever they change.
class RemoteConfig : public QObject {
public:
    static constexpr auto FileName = "remote_config.json";

    RemoteConfig(const Options& options, Router& router, RestApi& api);

    /// The value is computed anew for every fetch. One that is not a text is sent as its JSON.
    void AddComputed(const QString& key, std::function<Json()> compute);
    /// Tells running games of any change: call it when a computed value may have moved on.
    void Publish();

private:
    Json Values() const;
    void ReadFile();
    void Subscribe(QWebSocket& socket);

    const QString _path;
    Json _fileValues = Json::object();
    std::map<QString, std::function<Json()>> _computed;
    /// With the values that each was sent last.
    QHash<QWebSocket*, Json> _subscribers;
    QFileSystemWatcher _watcher;
};

} // namespace Chess::Backend

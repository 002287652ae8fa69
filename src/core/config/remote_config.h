#pragma once

#include "runtime/clock.h"

#include <QStringList>

namespace Chess {

struct AppConfig;
class FirebaseConnection;
class RemoteConfigSource;

/// Fetches the remote values, follows their updates, and resolves a key whenever it is read: the build's
/// override first, then the server's value, then the default. `GameRemoteConfig` has the keys.
class RemoteConfig : public QObject, public LifetimeOwner {
    Q_OBJECT

public:
    RemoteConfig(AppConfig& appConfig, FirebaseConnection& connection, RemoteConfigSource& source,
                 Clock& clock);

    /// True if new values were activated. Failures are logged, and leave the values as they were.
    Task<bool> LoadRemoteConfigAsync(std::stop_token token = {});

    /// A blank value, or one that isn't of the key's type, counts as none.
    QString StringForKeyOrDefault(const QString& key, const QString& fallback) const;
    qint64 LongForKeyOrDefault(const QString& key, qint64 fallback) const;
    double DoubleForKeyOrDefault(const QString& key, double fallback) const;
    bool BoolForKeyOrDefault(const QString& key, bool fallback) const;

    /// Calls back after each live update that touches the key, until the listener is removed.
    void AddOnUpdateKeyValueListener(const QString& key, std::function<void()> updated);
    /// Removes the listener that was added last for the key.
    void RemoveOnUpdateKeyValueListener(const QString& key);

signals:
    /// A live update has been activated.
    void Updated(const QStringList& updatedKeys);

protected:
    const AppConfig& _appConfig;

private:
    void FollowUpdates();
    Task<> ActivateValuesOnConfigUpdate(QStringList updatedKeys);

    FirebaseConnection& _connection;
    RemoteConfigSource& _source;
    Clock& _clock;
    bool _isFollowingUpdates = false;
    std::map<QString, QMetaObject::Connection> _onUpdateHandlers;
};

} // namespace Chess

#pragma once

#include "runtime/clock.h"

#include <QStringList>

namespace Chess {

/// The service behind `GameRemoteConfig`. Fetched values are read only once they have been activated.
class RemoteConfigSource : public QObject {
    Q_OBJECT

public:
    /// Whether the hosted services can be used on this device at all.
    virtual Task<bool> CheckDependenciesAsync() = 0;
    virtual Task<> SetFetchSettingsAsync(Duration fetchTimeout, Duration minimumFetchInterval) = 0;
    /// Asks the server, unless the last fetch is younger than the expiration. Raises on failure.
    virtual Task<> FetchAsync(Duration cacheExpiration) = 0;
    /// False if there was nothing new.
    virtual Task<bool> ActivateAsync() = 0;
    /// The active value as text; empty if there is none.
    virtual QString GetValue(const QString& key) const = 0;

signals:
    /// New values have been fetched and wait for activation.
    void ConfigUpdated(const QStringList& updatedKeys);
    void ConfigUpdateFailed(const QString& error);
};

} // namespace Chess

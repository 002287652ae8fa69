#pragma once

#include "platform/backend_link/backend_link.h"
#include "platform/backend_link/event_stream.h"
#include "platform/remote_config_source.h"

namespace Chess {

/// The backend's remote configuration. The values fetched last are kept in the data folder and are active
/// from the start of the next run. After the first successful fetch it follows live updates.
class BackendConfigSource : public RemoteConfigSource, public LifetimeOwner {
public:
    BackendConfigSource(BackendLink& link, Clock& clock);

    Task<bool> CheckDependenciesAsync() override { return CompletedTask(true); }
    Task<> SetFetchSettingsAsync(Duration fetchTimeout, Duration minimumFetchInterval) override;
    Task<> FetchAsync(Duration cacheExpiration) override;
    Task<bool> ActivateAsync() override;
    QString GetValue(const QString& key) const override { return _active.value(key); }

private:
    void Keep(const Json& values);
    void FollowUpdates();
    void OnUpdate(const Json& values);

    BackendLink& _link;
    Clock& _clock;
    Duration _fetchTimeout = 1min;
    QMap<QString, QString> _active;
    QMap<QString, QString> _fetched;
    std::optional<UtcTime> _fetchedAt;
    std::optional<EventStream> _updates;
};

} // namespace Chess

/*
 * Loads remote values at start-up, then keeps them current, and answers lookups from whatever is
 * active at that moment. A load sets the fetch limits, fetches, activates and only then subscribes
 * to live updates, which are activated before listeners hear of them. Numbers and switches are
 * resolved as text first and parsed afterwards, so overrides and blank values are treated alike
 * for all types.
 */
#include "core/config/remote_config.h"

#include "core/config/app_config.h"
#include "core/config/firebase_connection.h"
#include "core/log/log.h"
#include "platform/remote_config_source.h"

namespace Chess {
namespace {

// Used twice: as the source's own limit and as the limit on waiting for the fetch.
constexpr Duration FetchTimeout = 5s;
constexpr Duration MinimumFetchInterval = 2s;
constexpr Duration CacheExpiration = 2h;

// Empty text means that no value was set and quietly gives the fallback; text such as "12abc" is
// logged first.
template <class T, class Parse>
T NumberOr(const QString& key, const QString& text, T fallback, Parse parse) {
    bool isNumber = false;
    const T number = parse(&isNumber);
    if (!isNumber && !text.isEmpty()) {
        Log::Error([&] { return Format("The value of {} is not a number: {}", key, text); }, "RemoteConfig");
    }
    return isNumber ? number : fallback;
}

} // namespace

RemoteConfig::RemoteConfig(AppConfig& appConfig, FirebaseConnection& connection, RemoteConfigSource& source,
                           Clock& clock)
    : _appConfig(appConfig), _connection(connection), _source(source), _clock(clock) {}

Task<bool> RemoteConfig::LoadRemoteConfigAsync(std::stop_token token) {
    if (!_connection.IsConnected()) {
        co_return false;
    }
    try {
        co_await _source.SetFetchSettingsAsync(FetchTimeout, MinimumFetchInterval);
        ThrowIfCanceled(token);
        const Duration expiration = _appConfig.IsDevelopmentMode ? 0ms : CacheExpiration;
        // Running out of time throws, and so ends in the handler below like any failed fetch.
        co_await _clock.WithTimeout(_source.FetchAsync(expiration), FetchTimeout);
        const bool isActivated = co_await _source.ActivateAsync();
        // Reached even if nothing new was activated, but not after a failure; a later successful
        // load subscribes then.
        FollowUpdates();
        co_return isActivated;
    } catch (const std::exception& error) {
        // Any failure, the fetch settings' included, leaves the values as they were: start-up must go on.
        ThrowIfCanceled(token);
        Log::Error([&] { return Format("Fetch has failed with exception = {}", error.what()); });
        co_return false;
    }
}

QString RemoteConfig::StringForKeyOrDefault(const QString& key, const QString& fallback) const {
    const Json& overrides = _appConfig.RcOverride;
    // An override wins even if it is blank, and without a connection. One that isn't a string is
    // turned into text, because the typed lookups parse text.
    if (const auto value = overrides.find(key.toStdString()); value != overrides.end()) {
        return value->is_string() ? value->get<QString>() : ToText(*value);
    }
    const QString remote = _connection.IsConnected() ? _source.GetValue(key) : QString();
    // Trimming serves only the test for blankness; the value itself is returned with its spaces.
    return QStringView(remote).trimmed().isEmpty() ? fallback : remote;
}

qint64 RemoteConfig::LongForKeyOrDefault(const QString& key, qint64 fallback) const {
    // The empty fallback marks "no value", which lets NumberOr tell it from a bad one.
    const QString text = StringForKeyOrDefault(key, {});
    return NumberOr(key, text, fallback, [&](bool* isNumber) { return text.toLongLong(isNumber); });
}

double RemoteConfig::DoubleForKeyOrDefault(const QString& key, double fallback) const {
    const QString text = StringForKeyOrDefault(key, {});
    return NumberOr(key, text, fallback, [&](bool* isNumber) { return text.toDouble(isNumber); });
}

bool RemoteConfig::BoolForKeyOrDefault(const QString& key, bool fallback) const {
    static const QStringList trueWords{"1", "true", "t", "yes", "y", "on"};
    const QString text = StringForKeyOrDefault(key, {});
    // Matched whole, ignoring case: "ON" is true, while "2" or "enabled" is false whatever the
    // fallback.
    return text.isEmpty() ? fallback : trueWords.contains(text, Qt::CaseInsensitive);
}

void RemoteConfig::AddOnUpdateKeyValueListener(const QString& key, std::function<void()> updated) {
    _onUpdateHandlers[key] = Observe(*this, &RemoteConfig::Updated, [key, updated](const QStringList& keys) {
        if (keys.contains(key)) {
            CallAndReport(updated);
        }
    });
}

void RemoteConfig::RemoveOnUpdateKeyValueListener(const QString& key) {
    // A key that was never added gives an empty connection here, for which disconnect does nothing
    // but return false.
    disconnect(_onUpdateHandlers[key]);
}

void RemoteConfig::FollowUpdates() {
    // Sets the flag and tests its old value in one step. A second subscription would activate each
    // update twice.
    if (std::exchange(_isFollowingUpdates, true)) {
        return;
    }
    Observe(_source, &RemoteConfigSource::ConfigUpdated,
            [this](const QStringList& keys) { Forget(ActivateValuesOnConfigUpdate(keys)); });
    Observe(_source, &RemoteConfigSource::ConfigUpdateFailed, [this](const QString& error) {
        Log::Error(Format("Error occurred while config update listening: {0}", error), this);
    });
}

// The keys are taken by value, since the signal's own list may be gone when the coroutine resumes.
Task<> RemoteConfig::ActivateValuesOnConfigUpdate(QStringList updatedKeys) {
    Log::Info("Config updated, activate new values", this);
    if (co_await _source.ActivateAsync()) {
        Log::Info("Activation has succeeded", this);
        // Emitted after activation, so a listener that reads its key gets the new value.
        emit Updated(updatedKeys);
    } else {
        Log::Warning("Activation has failed", this);
    }
}

} // namespace Chess

/*
 * Remote configuration held in two sets of values: `_fetched`, the newest from the backend, and
 * `_active`, which GetValue reads. A fetch or a live update passes through Keep, which replaces
 * `_fetched` and writes it to a note with its time. Only ActivateAsync copies `_fetched` to
 * `_active`, so values don't change under a running feature until somebody asks for it.
 */
#include "platform/backend_link/backend_config_source.h"

namespace Chess {
namespace {

constexpr auto Topic = "remote_config";

QStringList DifferingKeys(const QMap<QString, QString>& first, const QMap<QString, QString>& second) {
    QStringList keys = first.keys() + second.keys();
    keys.removeDuplicates();
    // A missing key reads as an empty text, so a key that is absent on one side and empty on the
    // other doesn't count as different.
    keys.removeIf([&](const QString& key) { return first.value(key) == second.value(key); });
    return keys;
}

} // namespace

BackendConfigSource::BackendConfigSource(BackendLink& link, Clock& clock) : _link(link), _clock(clock) {
    // Not const, since operator[] on a const Json needs the key to exist. Here a missing member
    // reads as null, and null values give an empty map.
    Json note = _link.ReadNote(Topic);
    if (note["fetched_at"].is_number_integer()) {
        _fetchedAt = UtcTime(Duration(note["fetched_at"].get<qint64>()));
        _active = _fetched = TextsIn(note["values"]);
    }
}

Task<> BackendConfigSource::SetFetchSettingsAsync(Duration fetchTimeout, Duration) {
    // The minimum interval is only the default of an expiration, and every fetch here names its own.
    _fetchTimeout = fetchTimeout;
    return CompletedTask();
}

Task<> BackendConfigSource::FetchAsync(Duration cacheExpiration) {
    const UtcTime now = _clock.UtcNow();
    // A fetch time in the future means that the clock was set back, and counts as stale. With an
    // expiration of one hour, values fetched at 12:00 are fresh at 12:59 but not at 13:00; an
    // expiration of zero always fetches.
    const bool isFresh = _fetchedAt && *_fetchedAt <= now && *_fetchedAt > now - cacheExpiration;
    if (!isFresh) {
        Keep(co_await _clock.WithTimeout(_link.Get("/config"), _fetchTimeout, TimeBase::Real));
    }
    // Also reached when the note was still fresh and nothing was requested. A fetch that raises
    // skips it.
    FollowUpdates();
}

Task<bool> BackendConfigSource::ActivateAsync() {
    // exchange gives back the old active values, so the answer is true only if activating changed
    // something.
    return CompletedTask(std::exchange(_active, _fetched) != _fetched);
}

void BackendConfigSource::Keep(const Json& values) {
    _fetched = TextsIn(values);
    _fetchedAt = _clock.UtcNow();
    _link.WriteNote(Topic, {{"fetched_at", _fetchedAt->time_since_epoch().count()}, {"values", values}});
}

void BackendConfigSource::FollowUpdates() {
    if (_updates) {
        return;
    }
    _updates.emplace(_link.SocketRequest("/config/updates"), _clock);
    Observe(*_updates, &EventStream::Received, [this](const Json& values) { OnUpdate(values); });
    Observe(*_updates, &EventStream::Broke, [this] { emit ConfigUpdateFailed("ConfigUpdateStreamError"); });
}

void BackendConfigSource::OnUpdate(const Json& values) {
    // An update equal to what was fetched last neither writes the note nor raises the signal.
    if (TextsIn(values) != _fetched) {
        Keep(values);
        // Compared with the active values, not the previous fetch. With a=1 active and a=2
        // fetched, an update to a=2, b=3 names both a and b.
        emit ConfigUpdated(DifferingKeys(_active, _fetched));
    }
}

} // namespace Chess

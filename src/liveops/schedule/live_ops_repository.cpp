/*
 * Works out which events run now and keeps at most one tournament for each type. The weekly events
 * come from the stored cache or, when that yields nothing, from the remote config through a reload
 * that stores them again. GetTournament answers from _cachedTournaments or has the registered
 * factory build one, and ValidateTournament decides in both cases whether it may be used. Clear
 * drops the tournaments and the stored schedule together.
 */
#include "liveops/schedule/live_ops_repository.h"

#include "account/signed_in/account.h"
#include "core/config/game_remote_config.h"
#include "liveops/schedule/live_ops_event_mapper.h"
#include "liveops/schedule/try_read.h"

namespace Chess::LiveOps {
namespace {

constexpr auto Prefix = "LiveOpsRepository";

using WeeklySchedule = LiveOpsRcSchedule<LiveOpsRcEntity>;
using CachedSchedule = LiveOpsRcSchedule<LiveOpsRcCacheEntity>;

// Indexed by the value of the type, so the names must keep the order of LiveOpsType: VadoveZadire
// is 2 and gets the third. A type without a name makes at() throw.
const char* NameOf(LiveOpsType type) {
    constexpr std::array names = {"ArenaTournament", "VoruzoRiraTournament", "VadoveZadireTournament"};
    return names.at(static_cast<std::size_t>(type));
}

template <class Entities, class... Arguments>
auto MapSoundOnes(const Entities& entities, Arguments... arguments) {
    // The arguments choose the overload of Map and so the element type: with a time, schedule
    // entries become cache entries; without one, records become events. The call to front() is
    // never evaluated, so an empty list is fine.
    std::vector<decltype(LiveOpsEventMapper::Map(entities.front(), arguments...))> mapped;
    for (const auto& entity : entities) {
        // Caught inside the loop, so that a malformed entry costs only itself.
        try {
            mapped.push_back(LiveOpsEventMapper::Map(entity, arguments...));
        } catch (const std::exception& error) {
            Log::Error(Format("Skipping an event: {0}", error.what()), Prefix);
        }
    }
    return mapped;
}

} // namespace

LiveOpsRepository::LiveOpsRepository(Accounts::Account& account, GameRemoteConfig& remoteConfig,
                                     LiveOpsPrefs& prefs, TournamentFactories& factories, Clock& clock)
    : _account(account), _remoteConfig(remoteConfig), _prefs(prefs), _factories(factories), _clock(clock) {}

void LiveOpsRepository::Clear() {
    _cachedTournaments.clear();
    _prefs.LiveOpsV3Cache.Set({});
}

std::vector<LiveOpsEvent> LiveOpsRepository::GetCurrentLiveOpsEvents() {
    if (!_account.IsCompleted()) {
        Log::Warning("GetCurrentLiveOpsEvent(): account is not complete", Prefix);
        return {};
    }
    std::vector<LiveOpsEvent> events = GetLiveOpsEventFromDirectus();
    std::ranges::move(GetLiveOpsEventsFromRemoteConfig(), std::back_inserter(events));
    // Needed for the weekly events too: the cache has dropped the ended ones, but still holds
    // those that start on a later day.
    std::erase_if(events, [&](const auto& event) { return !event.IsTournamentAvailable(_clock.UtcNow()); });
    for (const LiveOpsEvent& event : events) {
        Log::Info([&] { return "GetCurrentLiveOpsEvents(): found event = " + event.ToString(); }, Prefix);
    }
    return events;
}

std::vector<LiveOpsEvent> LiveOpsRepository::GetLiveOpsEventFromDirectus() const {
    const auto entities =
        TryRead<std::vector<LiveOpsDirectusEntity>>(_remoteConfig.GetDirectusLiveOpsEventsJson());
    if (!entities || entities->empty()) {
        return {};
    }
    // Only the last entry counts. If it is malformed the result is empty, with no return to an
    // earlier one. The check for an empty list must come first, since last(1) needs an element.
    return MapSoundOnes(std::span(*entities).last(1));
}

std::vector<LiveOpsEvent> LiveOpsRepository::GetLiveOpsEventsFromRemoteConfig() {
    const auto cached = GetLiveOpsRcCache();
    return MapSoundOnes(cached.empty() ? ReloadLiveOpsRcCache() : cached);
}

std::vector<LiveOpsRcCacheEntity> LiveOpsRepository::GetLiveOpsRcCache() {
    const QString text = _prefs.LiveOpsV3Cache.Value();
    auto cache = text.isEmpty() ? std::nullopt : TryRead<CachedSchedule>(text);
    if (!cache || cache->Events.empty()) {
        return {};
    }
    const auto remote = TryRead<WeeklySchedule>(_remoteConfig.GetLiveOpsEventsJson());
    // With version 4 in the cache, a remote 5 empties it and so causes a reload. An equal or lower
    // version, or a config that can't be read, leaves the cache in use.
    if (remote && remote->Version > cache->Version) {
        Log::Info("GetLiveOpsRcCache(): a new schedule is available, clear cache", Prefix);
        cache->Events.clear();
    }
    const qint64 now = _clock.UtcNow().time_since_epoch().count();
    // Ended occurrences are left out of the answer, while the stored text stays as it is until
    // none is left. The caller then reloads, which maps the schedule to new dates.
    std::erase_if(cache->Events, [now](const auto& entity) { return entity.EndAt <= now; });
    if (cache->Events.empty()) {
        _prefs.LiveOpsV3Cache.Set({});
    }
    return std::move(cache->Events);
}

std::vector<LiveOpsRcCacheEntity> LiveOpsRepository::ReloadLiveOpsRcCache() {
    const auto remote = TryRead<WeeklySchedule>(_remoteConfig.GetLiveOpsEventsJson());
    if (!remote || remote->Events.empty()) {
        return {};
    }
    // The version is stored with the entries for the later comparison. If every entry was
    // malformed, an empty list is stored, which reads as no cache, so the next call tries again.
    const CachedSchedule cache{remote->Version, MapSoundOnes(remote->Events, _clock.UtcNow())};
    _prefs.LiveOpsV3Cache.Set(ToText(cache));
    return cache.Events;
}

Task<TournamentPtr> LiveOpsRepository::GetTournament(LiveOpsType type, LiveOpsEvent event, bool forceRefresh,
                                                     std::stop_token token) {
    if (!_account.IsCompleted()) {
        Log::Warning("GetLiveOpsTournamentAsync(): account is not complete", Prefix);
        co_return nullptr;
    }
    if (!forceRefresh && ValidateTournament(_cachedTournaments[type])) {
        Log::Info(Format("GetLiveOpsTournamentAsync(): return cached tournament = {0}", NameOf(type)),
                  Prefix);
        co_return TournamentPtr(_cachedTournaments[type]);
    }
    try {
        // Checked before it is kept, so neither null nor a tournament outside its time enters the
        // map. A failure to build is logged below and goes on to the kept one.
        if (const TournamentPtr built = co_await Build(event, token); ValidateTournament(built)) {
            _cachedTournaments[built->GetLiveOpsType()] = built;
            Log::Info(Format("GetLiveOpsTournamentAsync(): found & cached tournament = {0}",
                             NameOf(built->GetLiveOpsType())),
                      Prefix);
        }
    } catch (const std::exception& error) {
        Log::Error(Format("GetLiveOpsTournamentAsync(): {0} - exception = {1}", NameOf(type), error.what()),
                   Prefix);
    }
    // Checked again, since a forced refresh that built nothing falls back on the kept one, which may have
    // ended meanwhile: an ended tournament is never handed out.
    if (!ValidateTournament(_cachedTournaments[type])) {
        Log::Info(Format("GetLiveOpsTournamentAsync(): tournament {0} not found", NameOf(type)), Prefix);
    }
    // A failed check leaves no tournament under this type, so the lookup gives null.
    co_return TournamentPtr(_cachedTournaments[type]);
}

Task<TournamentPtr> LiveOpsRepository::Build(LiveOpsEvent event, std::stop_token token) const {
    // Read before the event is moved into the factory below.
    const auto type = event.Type();
    if (!type || !_factories.ByType.contains(*type)) {
        Log::Warning("GetLiveOpsTournamentAsync(): not supported event", Prefix);
        return CompletedTask(TournamentPtr());
    }
    return _factories.ByType.at(*type)(std::move(event), std::move(token));
}

// Takes its own copy of the pointer, which keeps the tournament alive while the erase below
// removes the map's.
bool LiveOpsRepository::ValidateTournament(TournamentPtr tournament) {
    if (!tournament) {
        return false;
    }
    if (tournament->IsStarted() && !tournament->IsEnded()) {
        return true;
    }
    Log::Info(
        Format("ValidateTournament(): tournament ({0}) is not valid.", NameOf(tournament->GetLiveOpsType())),
        Prefix);
    _cachedTournaments.erase(tournament->GetLiveOpsType());
    return false;
}

} // namespace Chess::LiveOps

#pragma once

#include "account/clearable.h"
#include "core/storage/storage_entry.h"
#include "liveops/schedule/live_ops_tournament.h"

namespace Chess {
class GameRemoteConfig;
}
namespace Chess::Accounts {
class Account;
}

namespace Chess::LiveOps {

struct LiveOpsRcCacheEntity;

struct LiveOpsPrefs {
    Storage& Store;
    /// The weekly schedule in absolute times, so that an occurrence outlasts the day on which it began.
    StorageEntry<QString> LiveOpsV3Cache{Store, "key_live_ops_v3_cache", "", Transfer::Yes};
};

/// Which events run now, and the tournament of each. There are none until the account is complete, and
/// an event whose entry is malformed is logged and left out.
class LiveOpsRepository : public LifetimeOwner, public Accounts::IClearable {
public:
    LiveOpsRepository(Accounts::Account& account, GameRemoteConfig& remoteConfig, LiveOpsPrefs& prefs,
                      TournamentFactories& factories, Clock& clock);
    virtual ~LiveOpsRepository() = default;

    /// The announced event first, then the weekly ones in the schedule's order.
    std::vector<LiveOpsEvent> GetCurrentLiveOpsEvents();

    /// The event's tournament, or null. It is kept for as long as it runs; if a forced refresh gives
    /// nothing, the kept one is answered. These never fail.
    template <class T>
    Task<std::shared_ptr<T>> GetLiveOpsTournamentAsync(LiveOpsEvent event, bool forceRefresh = false,
                                                       std::stop_token token = {}) {
        co_return std::dynamic_pointer_cast<T>(
            co_await GetTournament(T::Type, std::move(event), forceRefresh, std::move(token)));
    }

    /// The same for the first running event of that type.
    template <class T>
    Task<std::shared_ptr<T>> GetCurrentLiveOpsTournamentAsync(bool forceRefresh = false,
                                                              std::stop_token token = {}) {
        for (const LiveOpsEvent& event : GetCurrentLiveOpsEvents()) {
            if (event.Type() == T::Type) {
                return GetLiveOpsTournamentAsync<T>(event, forceRefresh, std::move(token));
            }
        }
        return CompletedTask(std::shared_ptr<T>());
    }

    void Clear() override;

private:
    std::vector<LiveOpsEvent> GetLiveOpsEventFromDirectus() const;
    std::vector<LiveOpsEvent> GetLiveOpsEventsFromRemoteConfig();
    std::vector<LiveOpsRcCacheEntity> GetLiveOpsRcCache();
    std::vector<LiveOpsRcCacheEntity> ReloadLiveOpsRcCache();

    Task<TournamentPtr> GetTournament(LiveOpsType type, LiveOpsEvent event, bool forceRefresh,
                                      std::stop_token token);
    Task<TournamentPtr> Build(LiveOpsEvent event, std::stop_token token) const;
    bool ValidateTournament(TournamentPtr tournament);

    Accounts::Account& _account;
    GameRemoteConfig& _remoteConfig;
    LiveOpsPrefs& _prefs;
    TournamentFactories& _factories;
    Clock& _clock;
    std::map<LiveOpsType, TournamentPtr> _cachedTournaments;
};

} // namespace Chess::LiveOps

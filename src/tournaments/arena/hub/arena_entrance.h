#pragma once

#include "tournaments/arena/model/arena_tournament.h"

namespace Chess {
struct AppConfig;
class BundleRegistry;
class Device;
class GameRemoteConfig;
} // namespace Chess

namespace Chess::Accounts {
class Stats;
}

namespace Chess::LiveOps {
class LiveOpsRepository;
}

namespace Chess::Online {
class OnlineGameContext;
}

namespace Chess::Arena {

/// Who may enter the arena, and the ways that lead to its hub.
class ArenaEntrance {
public:
    ArenaEntrance(LiveOps::LiveOpsRepository& liveOps, Online::OnlineGameContext& context,
                  BundleRegistry& registry, Accounts::Stats& stats, GameRemoteConfig& remoteConfig,
                  AppConfig& appConfig, Device& device)
        : _liveOps(liveOps), _context(context), _registry(registry), _stats(stats),
          _remoteConfig(remoteConfig), _appConfig(appConfig), _device(device) {}

    /// Null if no arena runs. Never fails.
    Task<ArenaTournamentPtr> CurrentTournament(bool forceRefresh = false, std::stop_token token = {});

    int OnlineGamesPlayed() const;
    int MinOnlineGamesPlayedToJoin() const;
    bool MayEnter(const ArenaTournament& tournament) const;

    void StartArenaHub(ArenaTournamentPtr tournament);
    /// For going back to a hub in the history. Without a tournament, it will lead on home.
    void PrepareHub(ArenaTournamentPtr tournament, bool showRanking);
    /// For a player who has too few games.
    void OpenRooms();
    /// For a game that is too old for the tournament.
    void OpenUpdateLink();

private:
    LiveOps::LiveOpsRepository& _liveOps;
    Online::OnlineGameContext& _context;
    BundleRegistry& _registry;
    Accounts::Stats& _stats;
    GameRemoteConfig& _remoteConfig;
    const AppConfig& _appConfig;
    Device& _device;
};

} // namespace Chess::Arena

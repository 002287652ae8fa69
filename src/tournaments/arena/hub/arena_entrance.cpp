/*
 * Decides who may enter the arena and opens the ways in and around it. Entry depends on the
 * tournament having started and on the number of online games played. The hub gets its tournament
 * by way of the registry: PrepareHub registers the request, and the navigation that follows brings
 * up the screen.
 */
#include "tournaments/arena/hub/arena_entrance.h"

#include "account/storage/stats.h"
#include "core/config/app_config.h"
#include "core/config/game_remote_config.h"
#include "liveops/schedule/live_ops_repository.h"
#include "platform/device.h"
#include "tournaments/arena/game/arena_states.h"
#include "tournaments/arena/hub/arena_hub_view_model.h"

namespace Chess::Arena {

Task<ArenaTournamentPtr> ArenaEntrance::CurrentTournament(bool forceRefresh, std::stop_token token) {
    return _liveOps.GetCurrentLiveOpsTournamentAsync<ArenaTournament>(forceRefresh, std::move(token));
}

int ArenaEntrance::OnlineGamesPlayed() const {
    return _stats.GamesPlayedOnlineSum();
}

int ArenaEntrance::MinOnlineGamesPlayedToJoin() const {
    return _remoteConfig.GetMinOnlineGamesPlayedToJoinArena();
}

bool ArenaEntrance::MayEnter(const ArenaTournament& tournament) const {
    // The minimum itself is enough: with a minimum of 3, a player with 3 games enters and one with
    // 2 does not.
    return tournament.IsStarted() && OnlineGamesPlayed() >= MinOnlineGamesPlayedToJoin();
}

void ArenaEntrance::StartArenaHub(ArenaTournamentPtr tournament) {
    // Registered before the hub opens, as its view model leaves again when it finds no tournament
    // in the hand-over.
    PrepareHub(std::move(tournament), false);
    _context.Open<ArenaHubContextState>();
}

void ArenaEntrance::PrepareHub(ArenaTournamentPtr tournament, bool showRanking) {
    _registry.Register<ArenaHubViewModel>(ArenaHubViewModel::Request{std::move(tournament), showRanking});
}

void ArenaEntrance::OpenRooms() {
    _context.OpenQuickGameRoomsScreen(false);
}

void ArenaEntrance::OpenUpdateLink() {
    _device.OpenUrl(_appConfig.StorePageUrl);
}

} // namespace Chess::Arena

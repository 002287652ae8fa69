/*
 * Registers the schedule's services: the factory map, the stored cache and the repository over
 * them.
 */
#include "liveops/module.h"

#include "liveops/schedule/live_ops_repository.h"

namespace Chess::LiveOps {

void RegisterLiveOpsSchedule(Services& services) {
    services.Add<TournamentFactories>();
    services.Add<LiveOpsPrefs>();
    services.Add<LiveOpsRepository>();
}

} // namespace Chess::LiveOps

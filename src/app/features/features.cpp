/*
 * Runs the wiring function of every feature once, with the same services and the same steps. The
 * call order is also the order in which features add to a shared step: for Catalogues, core comes
 * before game.
 */
#include "app/features/features.h"

namespace Chess {

void WireFeatures(Services& services, StartUpSteps& steps) {
    WireCore(services, steps);
    WireScreens(services, steps);
    WireOnline(services, steps);
    WireAccount(services, steps);
    WireGame(services, steps);
    WireShop(services, steps);
    WireBook(services, steps);
    WireResults(services, steps);
    WireSocial(services, steps);
    WireClans(services, steps);
    WireOnlineGames(services, steps);
    WireCpuGame(services, steps);
    WireChallenges(services, steps);
    WireLiveOps(services, steps);
    WireArena(services, steps);
    WireHome(services, steps);
}

} // namespace Chess

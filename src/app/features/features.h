#pragma once

// Each feature is wired into the game by one function, in one file of this folder. It declares the feature's
// services and adds its start-up steps. It gets services only inside those steps, when all are declared.

#include "app/start_up/start_up_steps.h"
#include "runtime/services.h"

namespace Chess {

void WireCore(Services& services, StartUpSteps& steps);
void WireScreens(Services& services, StartUpSteps& steps);
void WireOnline(Services& services, StartUpSteps& steps);
void WireAccount(Services& services, StartUpSteps& steps);
void WireGame(Services& services, StartUpSteps& steps);
void WireShop(Services& services, StartUpSteps& steps);
void WireBook(Services& services, StartUpSteps& steps);
void WireResults(Services& services, StartUpSteps& steps);
void WireLiveOps(Services& services, StartUpSteps& steps);
void WireArena(Services& services, StartUpSteps& steps);
void WireSocial(Services& services, StartUpSteps& steps);
void WireClans(Services& services, StartUpSteps& steps);
void WireCpuGame(Services& services, StartUpSteps& steps);
void WireChallenges(Services& services, StartUpSteps& steps);
void WireHome(Services& services, StartUpSteps& steps);
void WireOnlineGames(Services& services, StartUpSteps& steps);

/// All of the above, from the lowest module to the highest.
void WireFeatures(Services& services, StartUpSteps& steps);

} // namespace Chess

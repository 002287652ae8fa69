/*
 * Registers the services for games against the computer; it adds no start-up step.
 */
#include "app/features/features.h"

#include "cpu_game/module.h"

namespace Chess {

void WireCpuGame(Services& services, StartUpSteps&) {
    CpuGame::RegisterCpuGame(services);
}

} // namespace Chess

/*
 * Registers the arena's services; it adds no start-up step.
 */
#include "app/features/features.h"

#include "tournaments/arena/module.h"

namespace Chess {

void WireArena(Services& services, StartUpSteps&) {
    Arena::RegisterArena(services);
}

} // namespace Chess

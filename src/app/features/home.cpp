/*
 * Registers the home screen's services; it adds no start-up step.
 */
#include "app/features/features.h"

#include "home/module.h"

namespace Chess {

void WireHome(Services& services, StartUpSteps&) {
    Home::RegisterHome(services);
}

} // namespace Chess

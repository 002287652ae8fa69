/*
 * Registers the clans' services and initializes their repository in a start-up step of its own.
 */
#include "app/features/features.h"
#include "clans/model/clans_repository.h"
#include "clans/module.h"

namespace Chess {

void WireClans(Services& services, StartUpSteps& steps) {
    Clans::RegisterClans(services);
    steps.Add(StartUpStep::ClansRepository, [&] { services.Get<Clans::ClansRepository>().Initialize(); });
}

} // namespace Chess

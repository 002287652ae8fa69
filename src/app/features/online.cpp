/*
 * Registers the online services, then initializes the service and the module in two separate
 * start-up steps.
 */
#include "app/features/features.h"

#include "online/service/module.h"
#include "online/service/service.h"

namespace Chess {

void WireOnline(Services& services, StartUpSteps& steps) {
    Online::RegisterOnline(services);
    steps.Add(StartUpStep::OnlineService, [&] { services.Get<Online::Service>().Initialize(); });
    steps.Add(StartUpStep::OnlineModule, [&] { services.Get<Online::Module>().Initialize(); });
}

} // namespace Chess

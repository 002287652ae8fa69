#include "app/features/features.h"

#include "account/signed_in/account.h"
#include "liveops/module.h"
#include "liveops/schedule/live_ops_repository.h"

namespace Chess {

void WireLiveOps(Services& services, StartUpSteps& steps) {
    LiveOps::RegisterLiveOpsSchedule(services);
    steps.Add(StartUpStep::LiveOpsRepository, [&] {
        services.Get<Accounts::Account>().RegisterClearableOnDelete(
            services.Get<LiveOps::LiveOpsRepository>());
    });
}

} // namespace Chess

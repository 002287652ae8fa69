/*
 * Registers each sandbox under its own type and binds the matching platform interface to it, so
 * one object serves callers of the interface and those that need concrete members such as
 * SandboxAds::Close.
 */
#include "platform/sandbox/module.h"

#include "platform/sandbox/sandbox_ads.h"
#include "platform/sandbox/sandbox_consent.h"
#include "platform/sandbox/sandbox_review.h"
#include "platform/sandbox/sandbox_store.h"

namespace Chess {

void RegisterSandboxes(Services& services) {
    services.Add<SandboxStore>();
    services.Bind<AppStore, SandboxStore>();
    services.Add<SandboxAds>();
    services.Bind<AdNetwork, SandboxAds>();
    services.Add<SandboxConsent>();
    services.Bind<ConsentService, SandboxConsent>();
    services.Add<SandboxReview>();
    services.Bind<StoreReview, SandboxReview>();
}

} // namespace Chess

/*
 * Registers the factories of the backend's services, which share one BackendLink and so one
 * address and one set of notes.
 */
#include "platform/backend_link/module.h"

#include "platform/backend_link/backend_config_source.h"
#include "platform/backend_link/backend_dynamic_links.h"
#include "platform/backend_link/backend_identity.h"
#include "platform/backend_link/backend_push.h"

namespace Chess {

void RegisterBackendLink(Services& services, const BackendAddress& address, const QUrl& launchLink) {
    // The address is captured by value, because the reference may be gone when the factory runs.
    services.Add<BackendLink>([address](Services& all) { return all.Make<BackendLink>(address); });
    services.Add<Identity>([](Services& all) { return all.Make<BackendIdentity>(); });
    services.Add<RemoteConfigSource>([](Services& all) { return all.Make<BackendConfigSource>(); });
    services.Add<PushMessaging>([](Services& all) { return all.Make<BackendPush>(); });
    // Registered under its own type because Open is declared there; the binding below offers it as
    // DynamicLinks too.
    services.Add<BackendDynamicLinks>(
        [launchLink](Services& all) { return all.Make<BackendDynamicLinks>(launchLink); });
    services.Bind<DynamicLinks, BackendDynamicLinks>();
}

} // namespace Chess

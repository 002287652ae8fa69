#pragma once

#include "platform/backend_link/backend_link.h"
#include "runtime/services.h"

namespace Chess {

/// Declares identity, remote configuration, push and links anew, as served by a backend.
/// Call it after `RegisterDesktopPlatform`.
void RegisterBackendLink(Services& services, const BackendAddress& address, const QUrl& launchLink = {});

} // namespace Chess

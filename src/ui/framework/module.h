#pragma once

#include "runtime/services.h"

namespace Chess {

class IWindow;

/// Register it before any module that has views.
void RegisterUiFramework(Services& services);

/// From now on, views open in this window.
void AttachWindow(Services& services, IWindow& window);
/// Closes every view and clears its view model, while the services that those use are still there.
void DetachWindow(Services& services);

} // namespace Chess

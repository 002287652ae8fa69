#pragma once

#include "runtime/services.h"

namespace Chess {

/// Declares the desktop's store, ads, consent and review: sandboxes, whose sheets the game's window draws.
void RegisterSandboxes(Services& services);

} // namespace Chess

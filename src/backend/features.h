#pragma once

#include "runtime/services.h"

namespace Chess::Backend {

/// Declares everything the backend is made of. `Options`, `Clock` and `Random` are there already.
void RegisterFeatures(Services& services);

} // namespace Chess::Backend

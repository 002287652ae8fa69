#pragma once

#include "runtime/services.h"

namespace Chess {

/// After `RegisterUiFramework`.
void RegisterUiKit(Services& services);

} // namespace Chess

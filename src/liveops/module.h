#pragma once

#include "runtime/services.h"

namespace Chess::LiveOps {

/// The schedule alone, which needs no more than the account.
void RegisterLiveOpsSchedule(Services& services);

} // namespace Chess::LiveOps

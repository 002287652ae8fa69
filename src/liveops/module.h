#pragma once

#include "runtime/services.h"

namespace Chess::LiveOps {

/// The schedule alone, which needs no more than the account.
void RegisterLiveOpsSchedule(Services& services);
/// The race and the islands, with their buttons on the menu and on the list of rooms.
void RegisterWeeklyEvents(Services& services);
void RegisterBlitzTournament(Services& services);

} // namespace Chess::LiveOps

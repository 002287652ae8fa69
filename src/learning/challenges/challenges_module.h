#pragma once

#include "runtime/services.h"

namespace Chess::Learning {

/// The progress, the three screens, the dialogs and the menu's badge; and the menu's road and the developers'
/// actions. Needs the game with its paid actions and tutorials, the shop and the results.
void RegisterChallenges(Services& services);

} // namespace Chess::Learning

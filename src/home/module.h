#pragma once

#include "runtime/services.h"

namespace Chess::Home {

/// The home screen, the settings and the developer panel. It needs the account, the game and the shop.
void RegisterHome(Services& services);

} // namespace Chess::Home

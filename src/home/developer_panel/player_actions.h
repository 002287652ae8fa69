#pragma once

#include "runtime/services.h"

namespace Chess::Home {

/// The developer panel's buttons for the wallet, the running game and the account.
void AddPlayerActions(Services& services);

} // namespace Chess::Home

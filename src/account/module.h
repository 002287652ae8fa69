#pragma once

#include "runtime/services.h"

namespace Chess::Accounts {

/// The part that needs only the core: `Wallet`, `EnergyRecharger`, `Stats`, `Prefs` and `Purchases`.
void RegisterPlayerData(Services& services);

} // namespace Chess::Accounts

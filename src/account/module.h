#pragma once

#include "runtime/services.h"

namespace Chess::Accounts {

/// The part that needs only the core: `Wallet`, `EnergyRecharger`, `Stats`, `Prefs` and `Purchases`.
void RegisterPlayerData(Services& services);

/// That, and `Account`, `UserRepository` and the push `Token`, which need the online service.
void RegisterAccount(Services& services);

/// A step of the start-up, after the player's consent: starts the account's setup, and credits recharged
/// energy.
void InitializeAccount(Services& services);

} // namespace Chess::Accounts

#pragma once

#include "runtime/services.h"

namespace Chess::Game {

/// Skins, the saved game, what games and boards need, and their popups and panels. The paid buttons also
/// need an `IOutOfCurrencyOffer`: see `RegisterPaidActions`.
void RegisterGame(Services& services);

/// Declares the `PaidActionServices`.
void RegisterPaidActions(Services& services);

} // namespace Chess::Game

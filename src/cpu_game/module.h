#pragma once

#include "runtime/services.h"

namespace Chess::CpuGame {

/// The setup and the game screen against the engine, and the menu's road to them. Needs the game module with
/// its paid actions, the results, and the shop's ads and panels.
void RegisterCpuGame(Services& services);

} // namespace Chess::CpuGame

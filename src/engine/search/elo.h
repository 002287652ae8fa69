#pragma once

#include "engine/search/levels.h"

/// The formulas that turn an internal Elo into handicaps.
namespace Engine::Elo {

/// Sets the blur, the chance of a weak move, the node limit and the root multiplier.
void SetGlobalsByElo(int elo, Levels& levels, IPrinter& logger);

/// Stretches the scale above 2000, where each point of strength takes many more nodes.
int VeryUglyTweak(int elo);

} // namespace Engine::Elo

#pragma once

#include "engine/base/random.h"
#include "engine/search/engine_toolbox.h"

/// The weak levels' careless moves. Both give `NoMove` when there is no legal move.
namespace Engine::RandomEngine {

/// Any move of the toolbox's position that, once the captures are played out, is within the level's window of
/// the best.
Move GetBestMove(EngineToolbox& toolbox, Levels& levels, Random& random);

/// Any legal move.
Move GetRandomMove(const Board& board, Random& random);

} // namespace Engine::RandomEngine

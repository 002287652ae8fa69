#pragma once

#include "engine/search/engine_toolbox.h"

/// Plays out the captures at the leaves of a search, so that no position is judged in the middle of an
/// exchange.
namespace Engine::Quiescence {

/// For the main search.
int QuiescenceNormal(EngineToolbox& toolbox, int ply, int alpha, int beta);

/// For the mate search: on the simple evaluation, to any depth.
int QuiescenceFast(EngineToolbox& toolbox, int ply, int alpha, int beta);

/// For the weak-move picker: tries every capture, counts no nodes and knows no limits, draws or caches.
int QuiescenceValue(EngineToolbox& toolbox, int ply, int alpha, int beta);

} // namespace Engine::Quiescence

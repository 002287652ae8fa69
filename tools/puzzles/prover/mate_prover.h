#pragma once

#include "engine/rules/toolbox.h"

#include <optional>
#include <vector>

namespace Puzzles {

/// The fastest mate that the side to move can force.
struct ForcedMate {
    int Moves = 0;
    /// Every first move that mates that fast.
    std::vector<Engine::Move> Keys;
};

/// Tries every move against every reply, with none of the playing engine's pruning. Leaves the position as it
/// was.
std::optional<ForcedMate> FindForcedMate(Engine::Toolbox& position, int maxMoves);

} // namespace Puzzles

#pragma once

#include "engine/rules/board.h"

#include <cstdint>

namespace Engine {

/// Counts the legal lines of `depth` plies by making and unmaking every move: the proof of a move generator.
std::uint64_t Perft(Board board, int depth);

} // namespace Engine

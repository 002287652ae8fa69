#pragma once

#include "engine/base/printer.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

/// Tells the time; only differences between two readings matter.
using Clock = std::function<std::chrono::milliseconds()>;

std::chrono::milliseconds ReadSteadyClock();
std::uint64_t DrawSystemSeed();

/// Everything an engine takes from outside. With a fixed seed and a clock that stands still, it repeats
/// exactly.
struct Environment {
    Clock clock = ReadSteadyClock;
    std::uint64_t seed = DrawSystemSeed();
    std::shared_ptr<IPrinter> console = std::make_shared<ConsolePrinter>();
    /// Whether the engine judges the player's moves as it answers them, and offers help after a blunder.
    bool isCommenting = false;
    /// Raised by a best move that offers help, and taken by the next move list. The facades of one game share
    /// it by sharing their environment; any other facade has one of its own.
    std::shared_ptr<std::atomic<bool>> hintUndoCombo = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Engine

#pragma once

#include "engine/base/printer.h"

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
};

} // namespace Engine

/*
 * Supplies the default clock and seed through which real time and randomness enter an engine.
 */
#include "engine/base/environment.h"

#include <random>

namespace Engine {

std::chrono::milliseconds ReadSteadyClock() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

std::uint64_t DrawSystemSeed() {
    // The device yields an unsigned int, which is widened to 64 bits.
    return std::random_device{}();
}

} // namespace Engine

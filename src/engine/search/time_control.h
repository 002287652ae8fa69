#pragma once

#include <algorithm>
#include <array>
#include <chrono>

namespace Engine {

/// The clocks of a timed game, by colour.
struct TimeControl {
    using Milliseconds = std::chrono::milliseconds;

    /// An even share of the side's time, less a margin for getting the move out; `fallback` once the flag has
    /// fallen.
    Milliseconds CalculateMoveTime(int side, Milliseconds fallback) const {
        using namespace std::chrono_literals;
        Milliseconds left = time[side];
        if (left < 0ms) {
            return fallback;
        }
        if (movesToGo == 1) {
            left -= std::min(1000ms, left / 10);
        }
        const Milliseconds share =
            movesToGo == 0 ? 0ms : (left + (movesToGo - 1) * increment[side]) / movesToGo;
        return std::max(0ms, std::min(share, left) - 10ms);
    }

    std::array<Milliseconds, 2> time{};
    std::array<Milliseconds, 2> increment{};
    /// Moves until the next time control.
    int movesToGo = 0;
};

} // namespace Engine

/*
 * Precomputes late-move reductions that grow with the logarithms of depth and move count, one
 * table for PV nodes and a steeper one for the rest.
 */
#include "engine/search/lmr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

/// Reductions stop growing at this depth and this number of moves.
constexpr int Saturation = 63;
using Table = std::array<std::array<std::uint8_t, Saturation + 1>, Saturation + 1>;

Table BuildTable(double divisor, double offset) {
    Table table{};
    for (int depth = 1; depth <= Saturation; ++depth) {
        for (int moves = 1; moves <= Saturation; ++moves) {
            const double plies = std::log(depth) * std::log(moves) / divisor + offset;
            // Anything under one ply becomes 0 instead of being rounded up. At depth 10 and move
            // 10, the non-PV table rounds 2.69 to 3 and the PV table rounds 1.51 to 2.
            table[depth][moves] = plies >= 1.0 ? static_cast<std::uint8_t>(plies + 0.5) : 0;
        }
    }
    return table;
}

} // namespace

int GetLmrValue(int depth, int movesTried, bool isPv) {
    static const Table nonPv = BuildTable(2.25, 0.33);
    static const Table pv = BuildTable(3.5, 0.0);
    return (isPv ? pv : nonPv)[std::min(depth, Saturation)][std::min(movesTried, Saturation)];
}

} // namespace Engine

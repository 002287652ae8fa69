#pragma once

#include "engine/rules/piece.h"
#include "engine/rules/square.h"

#include <array>

namespace Engine {

/// A value in centipawns for the middle game and for the end game.
struct Tapered {
    int mg = 0;
    int eg = 0;

    constexpr Tapered operator+(Tapered other) const { return {mg + other.mg, eg + other.eg}; }
    constexpr Tapered operator-(Tapered other) const { return {mg - other.mg, eg - other.eg}; }
    constexpr void operator+=(Tapered other) { *this = *this + other; }
    constexpr void operator-=(Tapered other) { *this = *this - other; }
    bool operator==(const Tapered&) const = default;
};

/// What a piece is worth on a square. The board sums these as pieces move, which is why they live with the
/// rules.
namespace PieceSquare {

/// How much each type counts towards the middle game; a full set sums to `FullPhase`.
inline constexpr Piece::ByType phaseValue = {0, 1, 1, 3, 6, 0, 0};
inline constexpr int FullPhase = 32;

namespace Detail {
using ByColorAndSquare = std::array<std::array<Tapered, Square::Count>, 2>;
extern const std::array<ByColorAndSquare, Piece::None> pieces;
extern const ByColorAndSquare phalanx;
extern const ByColorAndSquare defended;
} // namespace Detail

/// The piece's own value plus that of its square.
inline Tapered Get(int color, int type, int square) {
    return Detail::pieces[type][color][square];
}

/// The bonus of a pawn with another one beside it.
inline Tapered GetPhalanx(int color, int square) {
    return Detail::phalanx[color][square];
}

/// The bonus of a pawn that another one defends.
inline Tapered GetDefended(int color, int square) {
    return Detail::defended[color][square];
}

} // namespace PieceSquare
} // namespace Engine

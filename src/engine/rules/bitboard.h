#pragma once

#include "engine/rules/piece.h"
#include "engine/rules/square.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Engine {

/// A set of squares, bit n standing for square n.
using SquareSet = std::uint64_t;

/// Masks, shifts and scans of square sets. No shift carries a member across an edge of the board.
namespace Bitboard {

constexpr SquareSet RankMask(int rank) {
    return SquareSet{0xFF} << (8 * rank);
}
constexpr SquareSet FileMask(int file) {
    return SquareSet{0x0101010101010101} << file;
}

/// The rank that is `rank` steps from `color`'s back rank.
constexpr SquareSet RelativeRank(int color, int rank) {
    return RankMask(color == Color::White ? rank : 7 - rank);
}

inline constexpr SquareSet bbRank1 = RankMask(0);
inline constexpr SquareSet bbRank2 = RankMask(1);
inline constexpr SquareSet bbRank7 = RankMask(6);
inline constexpr SquareSet bbRank8 = RankMask(7);
inline constexpr SquareSet bbFileA = FileMask(0);
inline constexpr SquareSet bbFileB = FileMask(1);
inline constexpr SquareSet bbFileH = FileMask(7);

/// The set of the given squares.
constexpr SquareSet Paint(auto... squares) {
    return ((SquareSet{1} << squares) | ...);
}

constexpr bool IsIntersecting(SquareSet a, SquareSet b) {
    return (a & b) != 0;
}
constexpr bool Contains(SquareSet b, int square) {
    return IsIntersecting(b, Paint(square));
}

constexpr SquareSet NorthOf(SquareSet b) {
    return b << 8;
}
constexpr SquareSet SouthOf(SquareSet b) {
    return b >> 8;
}
constexpr SquareSet EastOf(SquareSet b) {
    return (b & ~bbFileH) << 1;
}
constexpr SquareSet WestOf(SquareSet b) {
    return (b & ~bbFileA) >> 1;
}
constexpr SquareSet SidesOf(SquareSet b) {
    return WestOf(b) | EastOf(b);
}

/// One step in the direction in which `color`'s pawns move.
constexpr SquareSet FwdOf(SquareSet b, int color) {
    return color == Color::White ? NorthOf(b) : SouthOf(b);
}

/// The squares that `color`'s pawns on `pawns` attack.
constexpr SquareSet GetPawnAttack(SquareSet pawns, int color) {
    return FwdOf(SidesOf(pawns), color);
}

/// The square and its neighbours.
constexpr SquareSet GetKingMap(int square) {
    const SquareSet row = Paint(square) | SidesOf(Paint(square));
    return row | NorthOf(row) | SouthOf(row);
}

constexpr SquareSet FillNorth(SquareSet b) {
    b |= b << 8;
    b |= b << 16;
    return b | b << 32;
}

constexpr SquareSet FillSouth(SquareSet b) {
    b |= b >> 8;
    b |= b >> 16;
    return b | b >> 32;
}

/// Every square ahead of a member, as `color` moves.
constexpr SquareSet FillFwd(SquareSet b, int color) {
    return color == Color::White ? FillNorth(NorthOf(b)) : FillSouth(SouthOf(b));
}

/// The set with its ranks in reverse order.
constexpr SquareSet Mirror(SquareSet b) {
    return __builtin_bswap64(b);
}

constexpr int PopCnt(SquareSet b) {
    return std::popcount(b);
}

/// The lowest member; 0 for the empty set.
constexpr int FirstOne(SquareSet b) {
    return b == 0 ? 0 : std::countr_zero(b);
}

/// The highest member; 0 for the empty set.
constexpr int LastOne(SquareSet b) {
    return 63 - std::countl_zero(b | 1);
}

/// Takes the lowest member out of `b`; 0 for the empty set.
constexpr int PopFirstBit(SquareSet& b) {
    const int square = FirstOne(b);
    b &= b - 1;
    return square;
}

/// The members of a set for a range-based `for`, lowest first.
class Squares {
public:
    constexpr explicit Squares(SquareSet set) : _rest(set) {}

    constexpr Squares begin() const { return *this; }
    constexpr Squares end() const { return Squares(0); }
    constexpr int operator*() const { return std::countr_zero(_rest); }
    constexpr void operator++() { _rest &= _rest - 1; }
    constexpr bool operator==(const Squares&) const = default;

private:
    SquareSet _rest;
};

/// A table of `valueOf(square)` for every square.
constexpr auto Tabulate(auto valueOf) {
    std::array<decltype(valueOf(0)), Square::Count> table{};
    for (int square = 0; square < Square::Count; ++square) {
        table[square] = valueOf(square);
    }
    return table;
}

} // namespace Bitboard
} // namespace Engine

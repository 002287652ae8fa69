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
inline constexpr SquareSet bbRank3 = RankMask(2);
inline constexpr SquareSet bbRank4 = RankMask(3);
inline constexpr SquareSet bbRank5 = RankMask(4);
inline constexpr SquareSet bbRank6 = RankMask(5);
inline constexpr SquareSet bbRank7 = RankMask(6);
inline constexpr SquareSet bbRank8 = RankMask(7);
inline constexpr SquareSet bbFileA = FileMask(0);
inline constexpr SquareSet bbFileB = FileMask(1);
inline constexpr SquareSet bbFileC = FileMask(2);
inline constexpr SquareSet bbFileD = FileMask(3);
inline constexpr SquareSet bbFileE = FileMask(4);
inline constexpr SquareSet bbFileF = FileMask(5);
inline constexpr SquareSet bbFileG = FileMask(6);
inline constexpr SquareSet bbFileH = FileMask(7);

inline constexpr SquareSet NotFileA = ~bbFileA;
inline constexpr SquareSet NotFileH = ~bbFileH;
inline constexpr SquareSet NotFilesGH = ~(bbFileG | bbFileH);

/// The de Bruijn sequence whose top six bits, after multiplication by a single member, name that member.
inline constexpr SquareSet DeBruijn = 0x0218A392CD3D5DBF;

/// The member named by each six-bit window of `DeBruijn`.
inline constexpr std::array<int, 64> bit_table = [] {
    std::array<int, 64> table{};
    for (int square = 0; square < 64; ++square) {
        table[((SquareSet{1} << square) * DeBruijn) >> 58] = square;
    }
    return table;
}();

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
constexpr SquareSet NNOf(SquareSet b) {
    return b << 16;
}
constexpr SquareSet SSOf(SquareSet b) {
    return b >> 16;
}
constexpr SquareSet EastOf(SquareSet b) {
    return (b & NotFileH) << 1;
}
constexpr SquareSet WestOf(SquareSet b) {
    return (b >> 1) & NotFileH;
}
constexpr SquareSet EEOf(SquareSet b) {
    return (b & NotFilesGH) << 2;
}
constexpr SquareSet WWOf(SquareSet b) {
    return (b >> 2) & NotFilesGH;
}
constexpr SquareSet NEOf(SquareSet b) {
    return (b & NotFileH & ~bbRank8) << 9;
}
constexpr SquareSet NWOf(SquareSet b) {
    return (b & NotFileA & ~bbRank8) << 7;
}
constexpr SquareSet SEOf(SquareSet b) {
    return (b >> 7) & NotFileA;
}
constexpr SquareSet SWOf(SquareSet b) {
    return (b >> 9) & NotFileH;
}
constexpr SquareSet SidesOf(SquareSet b) {
    return WestOf(b) | EastOf(b);
}

/// One step in the direction in which `color`'s pawns move.
constexpr SquareSet FwdOf(SquareSet b, int color) {
    return color == Color::White ? NorthOf(b) : SouthOf(b);
}

constexpr SquareSet GetWhitePawnAttack(SquareSet pawns) {
    return NEOf(pawns) | NWOf(pawns);
}
constexpr SquareSet GetBlackPawnAttack(SquareSet pawns) {
    return SEOf(pawns) | SWOf(pawns);
}

/// The squares that `color`'s pawns on `pawns` attack.
constexpr SquareSet GetPawnAttack(SquareSet pawns, int color) {
    return color == Color::White ? GetWhitePawnAttack(pawns) : GetBlackPawnAttack(pawns);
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

/// Every square north of a member; a member's own square only when another member lies south of it.
constexpr SquareSet FillNorthExcl(SquareSet b) {
    return FillNorth(NorthOf(b));
}

/// Every square south of a member; a member's own square only when another member lies north of it.
constexpr SquareSet FillSouthExcl(SquareSet b) {
    return FillSouth(SouthOf(b));
}

/// Every square ahead of a member, as `color` moves.
constexpr SquareSet FillFwd(SquareSet b, int color) {
    return color == Color::White ? FillNorthExcl(b) : FillSouthExcl(b);
}

/// The set with its ranks in reverse order.
constexpr SquareSet Mirror(SquareSet b) {
    return __builtin_bswap64(b);
}

/// The number of members, counted in parallel: by pairs, nibbles and bytes, and the bytes summed by one
/// multiplication.
constexpr int PopCnt(SquareSet b) {
    b -= (b >> 1) & 0x5555555555555555;
    b = (b & 0x3333333333333333) + ((b >> 2) & 0x3333333333333333);
    b = (b + (b >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((b * 0x0101010101010101) >> 56);
}

/// The number of members, one member at a time: quicker for sets known to hold few.
constexpr int PopCntSparse(SquareSet b) {
    int count = 0;
    for (; b != 0; b &= b - 1) {
        ++count;
    }
    return count;
}

/// The lowest member; 0 for the empty set.
constexpr int FirstOne(SquareSet b) {
    return bit_table[((b & (~b + 1)) * DeBruijn) >> 58];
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
    constexpr int operator*() const { return FirstOne(_rest); }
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

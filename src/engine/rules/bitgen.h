/*
 * Gives attack sets by table lookup for pawns, knights and kings, and by fills for bishops, rooks
 * and queens. A fill runs from the slider through the empty squares of one direction, and one
 * further step then adds the first occupied square. That square may hold a friend, so code that
 * wants moves has to rule out its own pieces. The empty-board tables are themselves built from
 * these fills.
 */
#pragma once

#include "engine/rules/bitboard.h"

/// The squares that a piece attacks. Sets include the first occupied square of each line, whoever holds it.
namespace Engine::Bitgen {

namespace Detail {

using BySquare = std::array<SquareSet, Square::Count>;

// Indexed by colour, then square; White's table is the first, so `Color::White` has to be 0.
extern const std::array<BySquare, 2> pawnAttacks;
extern const BySquare knightAttacks;
extern const BySquare kingAttacks;
// Full lines with nothing in the way, so they contain whatever the slider could attack from that
// square on a fuller board.
extern const BySquare bishAttacksOnEmpty;
extern const BySquare rookAttacksOnEmpty;

} // namespace Detail

/// Occluded fills: the `generator` squares extended in one direction through the `propagator` squares, in
/// three doubling steps. The propagator loses the file that the direction wraps onto.
constexpr SquareSet FillOccludedNorth(SquareSet generator, SquareSet propagator) {
    // On an empty file, a1 gains a2 here, a3 and a4 in the second step, and a5 to a8 in the third.
    generator |= propagator & (generator << 8);
    // Keeps a square only if the one behind it is open too, so the shift by two ranks can't leap
    // over a blocker. With a3 filled, a4 drops out as well.
    propagator &= propagator << 8;
    generator |= propagator & (generator << 16);
    // Now four open squares in a row are needed, to match the shift by four ranks.
    propagator &= propagator << 16;
    return generator | (propagator & (generator << 32));
}

constexpr SquareSet FillOccludedSouth(SquareSet generator, SquareSet propagator) {
    // Neither vertical fill masks a file: shifts by whole ranks stay on their file, and bits past
    // the edge leave the word.
    generator |= propagator & (generator >> 8);
    propagator &= propagator >> 8;
    generator |= propagator & (generator >> 16);
    propagator &= propagator >> 16;
    return generator | (propagator & (generator >> 32));
}

constexpr SquareSet FillOccludedEast(SquareSet generator, SquareSet propagator) {
    // One step east of h1 is bit 8, which is a2. With file A closed the run ends at file H, and
    // the narrowing below extends that to the shifts by two and four.
    propagator &= Bitboard::NotFileA;
    generator |= propagator & (generator << 1);
    propagator &= propagator << 1;
    generator |= propagator & (generator << 2);
    propagator &= propagator << 2;
    return generator | (propagator & (generator << 4));
}

constexpr SquareSet FillOccludedWest(SquareSet generator, SquareSet propagator) {
    // One step west of a2 is bit 7, which is h1, so file H is closed.
    propagator &= Bitboard::NotFileH;
    generator |= propagator & (generator >> 1);
    propagator &= propagator >> 1;
    generator |= propagator & (generator >> 2);
    propagator &= propagator >> 2;
    return generator | (propagator & (generator >> 4));
}

constexpr SquareSet FillOccludedNE(SquareSet generator, SquareSet propagator) {
    // A shift by 9 is one rank up and one file right; from h1 it would land on a3. The shifts by
    // 18 and 36 are two and four such steps.
    propagator &= Bitboard::NotFileA;
    generator |= propagator & (generator << 9);
    propagator &= propagator << 9;
    generator |= propagator & (generator << 18);
    propagator &= propagator << 18;
    return generator | (propagator & (generator << 36));
}

constexpr SquareSet FillOccludedNW(SquareSet generator, SquareSet propagator) {
    // A shift by 7 is one rank up and one file left; from a1 it would land on h1.
    propagator &= Bitboard::NotFileH;
    generator |= propagator & (generator << 7);
    propagator &= propagator << 7;
    generator |= propagator & (generator << 14);
    propagator &= propagator << 14;
    return generator | (propagator & (generator << 28));
}

constexpr SquareSet FillOccludedSE(SquareSet generator, SquareSet propagator) {
    // Wraps onto file A like the other eastward fills: h3 shifted down by 7 would be a3.
    propagator &= Bitboard::NotFileA;
    generator |= propagator & (generator >> 7);
    propagator &= propagator >> 7;
    generator |= propagator & (generator >> 14);
    propagator &= propagator >> 14;
    return generator | (propagator & (generator >> 28));
}

constexpr SquareSet FillOccludedSW(SquareSet generator, SquareSet propagator) {
    // Wraps onto file H: a3 shifted down by 9 would be h1.
    propagator &= Bitboard::NotFileH;
    generator |= propagator & (generator >> 9);
    propagator &= propagator >> 9;
    generator |= propagator & (generator >> 18);
    propagator &= propagator >> 18;
    return generator | (propagator & (generator >> 36));
}

/// Along each diagonal up to and including the first occupied square; never the square itself.
constexpr SquareSet BishopAttacks(SquareSet occupied, int square) {
    using namespace Bitboard;
    const SquareSet slider = Paint(square);
    // The slider's own square may count as occupied, since a fill tests only the squares it
    // spreads to.
    const SquareSet empty = ~occupied;
    return NEOf(FillOccludedNE(slider, empty)) | NWOf(FillOccludedNW(slider, empty)) |
           SEOf(FillOccludedSE(slider, empty)) | SWOf(FillOccludedSW(slider, empty));
}

/// Along the rank and the file up to and including the first occupied square; never the square itself.
constexpr SquareSet RookAttacks(SquareSet occupied, int square) {
    using namespace Bitboard;
    const SquareSet slider = Paint(square);
    const SquareSet empty = ~occupied;
    // The outer step moves each run on by one, which drops the slider and takes in the blocker:
    // from a1 with a4 filled, the fill gives a1 to a3 and the step a2 to a4.
    return NorthOf(FillOccludedNorth(slider, empty)) | SouthOf(FillOccludedSouth(slider, empty)) |
           EastOf(FillOccludedEast(slider, empty)) | WestOf(FillOccludedWest(slider, empty));
}

constexpr SquareSet QueenAttacks(SquareSet occupied, int square) {
    return BishopAttacks(occupied, square) | RookAttacks(occupied, square);
}

inline SquareSet PawnAttacks(int color, int square) {
    return Detail::pawnAttacks[color][square];
}
inline SquareSet KnightAttacks(int square) {
    return Detail::knightAttacks[square];
}
inline SquareSet KingAttacks(int square) {
    return Detail::kingAttacks[square];
}
inline SquareSet BishopAttacksOnEmpty(int square) {
    return Detail::bishAttacksOnEmpty[square];
}
inline SquareSet RookAttacksOnEmpty(int square) {
    return Detail::rookAttacksOnEmpty[square];
}

/// The attacks of any piece but a pawn.
inline SquareSet PieceAttacks(int type, SquareSet occupied, int square) {
    // `occupied` matters to the sliders alone; knights and kings have no line to block.
    switch (type) {
    case Piece::Knight:
        return KnightAttacks(square);
    case Piece::Bishop:
        return BishopAttacks(occupied, square);
    case Piece::Rook:
        return RookAttacks(occupied, square);
    case Piece::Queen:
        return QueenAttacks(occupied, square);
    case Piece::King:
        return KingAttacks(square);
    default:
        // A pawn ends up here with the empty set, as its attacks depend on a colour that is not
        // passed in.
        return 0;
    }
}

} // namespace Engine::Bitgen

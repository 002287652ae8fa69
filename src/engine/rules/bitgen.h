#pragma once

#include "engine/rules/bitboard.h"

/// The squares that a piece attacks. Sets include the first occupied square of each line, whoever holds it.
namespace Engine::Bitgen {

namespace Detail {

using BySquare = std::array<SquareSet, Square::Count>;
/// By the slider's place on its line, then by the occupancy of the line's six inner squares.
using LineAttacks = std::array<std::array<SquareSet, 64>, 8>;

extern const std::array<BySquare, 2> pawnAttacks;
extern const BySquare knightAttacks;
extern const BySquare kingAttacks;
extern const BySquare bishAttacksOnEmpty;
extern const BySquare rookAttacksOnEmpty;
extern const BySquare diagonal;
extern const BySquare antiDiagonal;
/// Attacks along a rank, repeated on all eight ranks so that masking them gives any line that crosses the
/// files.
extern const LineAttacks acrossFiles;
extern const LineAttacks alongFileA;

/// One multiplication gathers a line's inner squares in the top six bits. The tables stay at 8 KB, in the
/// first cache.
constexpr SquareSet GatherFiles(SquareSet line) {
    return (line * Bitboard::bbFileB) >> 58;
}
constexpr SquareSet GatherFileA(SquareSet file) {
    return (file * 0x0004081020408000) >> 58;
}

inline SquareSet AttacksOnDiagonal(SquareSet occupied, int square, SquareSet line) {
    return acrossFiles[Square::FileOf(square)][GatherFiles(occupied & line)] & line;
}

} // namespace Detail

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

inline SquareSet BishopAttacks(SquareSet occupied, int square) {
    return Detail::AttacksOnDiagonal(occupied, square, Detail::diagonal[square]) |
           Detail::AttacksOnDiagonal(occupied, square, Detail::antiDiagonal[square]);
}

inline SquareSet RookAttacks(SquareSet occupied, int square) {
    const int file = Square::FileOf(square);
    const int rank = Square::RankOf(square);
    const SquareSet onRank =
        Detail::acrossFiles[file][(occupied >> (8 * rank + 1)) & 63] & Bitboard::RankMask(rank);
    const SquareSet onFile =
        Detail::alongFileA[rank][Detail::GatherFileA((occupied >> file) & Bitboard::bbFileA)];
    return onRank | onFile << file;
}

inline SquareSet QueenAttacks(SquareSet occupied, int square) {
    return BishopAttacks(occupied, square) | RookAttacks(occupied, square);
}

/// The attacks of any piece but a pawn.
inline SquareSet PieceAttacks(int type, SquareSet occupied, int square) {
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
        return 0;
    }
}

} // namespace Engine::Bitgen

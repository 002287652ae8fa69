/*
 * Builds the attack tables for pawns, knights and kings, and for bishops and rooks on an empty
 * board. `constinit` makes the compiler compute them, so they are ready before any start-up code
 * runs.
 */
#include "engine/rules/bitgen.h"

namespace Engine::Bitgen::Detail {
namespace {

using namespace Bitboard;

constexpr SquareSet KnightJumps(int square) {
    const SquareSet knight = Paint(square);
    // Each step drops what would cross an edge, so a knight on a1 gets just b3 and c2.
    return EastOf(NNOf(knight)) | WestOf(NNOf(knight)) | EastOf(SSOf(knight)) | WestOf(SSOf(knight)) |
           NorthOf(WWOf(knight)) | SouthOf(WWOf(knight)) | NorthOf(EEOf(knight)) | SouthOf(EEOf(knight));
}

} // namespace

constinit const std::array<BySquare, 2> pawnAttacks = {
    Tabulate([](int square) { return GetWhitePawnAttack(Paint(square)); }),
    Tabulate([](int square) { return GetBlackPawnAttack(Paint(square)); }),
};
constinit const BySquare knightAttacks = Tabulate(KnightJumps);
constinit const BySquare kingAttacks =
    Tabulate([](int square) { return GetKingMap(square) ^ Paint(square); });
constinit const BySquare bishAttacksOnEmpty = Tabulate([](int square) { return BishopAttacks(0, square); });
constinit const BySquare rookAttacksOnEmpty = Tabulate([](int square) { return RookAttacks(0, square); });

} // namespace Engine::Bitgen::Detail

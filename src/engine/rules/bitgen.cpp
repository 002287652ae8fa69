#include "engine/rules/bitgen.h"

namespace Engine::Bitgen::Detail {
namespace {

using namespace Bitboard;

/// The squares reached from `square` in one direction and in the opposite one, up to the first occupied
/// square.
constexpr SquareSet Line(int square, int fileStep, int rankStep, SquareSet occupied = 0) {
    SquareSet attacks = 0;
    for (const int direction : {1, -1}) {
        int file = Square::FileOf(square);
        int rank = Square::RankOf(square);
        do {
            file += direction * fileStep;
            rank += direction * rankStep;
            if (file < 0 || file > 7 || rank < 0 || rank > 7) {
                break;
            }
            attacks |= Paint(Square::At(file, rank));
        } while (!Contains(occupied, Square::At(file, rank)));
    }
    return attacks;
}

constexpr SquareSet KnightJumps(int square) {
    const SquareSet oneFile = SidesOf(Paint(square));
    const SquareSet twoFiles = SidesOf(oneFile) & ~Paint(square);
    return NorthOf(NorthOf(oneFile) | twoFiles) | SouthOf(SouthOf(oneFile) | twoFiles);
}

constexpr LineAttacks BuildAcrossFiles() {
    LineAttacks table{};
    for (int file = 0; file < 8; ++file) {
        for (SquareSet inner = 0; inner < 64; ++inner) {
            table[file][inner] = FillNorth(Line(Square::At(file, 0), 1, 0, inner << 1));
        }
    }
    return table;
}

constexpr LineAttacks BuildAlongFileA() {
    LineAttacks table{};
    for (SquareSet inner = 0; inner < 64; ++inner) {
        SquareSet occupied = 0;
        for (const int bit : Squares(inner)) {
            occupied |= Paint(Square::At(0, bit + 1));
        }
        for (int rank = 0; rank < 8; ++rank) {
            table[rank][GatherFileA(occupied)] = Line(Square::At(0, rank), 0, 1, occupied);
        }
    }
    return table;
}

} // namespace

constinit const std::array<BySquare, 2> pawnAttacks = {
    Tabulate([](int square) { return GetPawnAttack(Paint(square), Color::White); }),
    Tabulate([](int square) { return GetPawnAttack(Paint(square), Color::Black); }),
};
constinit const BySquare knightAttacks = Tabulate(KnightJumps);
constinit const BySquare kingAttacks =
    Tabulate([](int square) { return GetKingMap(square) ^ Paint(square); });
constinit const BySquare diagonal = Tabulate([](int square) { return Line(square, 1, 1); });
constinit const BySquare antiDiagonal = Tabulate([](int square) { return Line(square, 1, -1); });
constinit const BySquare bishAttacksOnEmpty =
    Tabulate([](int square) { return Line(square, 1, 1) | Line(square, 1, -1); });
constinit const BySquare rookAttacksOnEmpty =
    Tabulate([](int square) { return Line(square, 1, 0) | Line(square, 0, 1); });
constinit const LineAttacks acrossFiles = BuildAcrossFiles();
constinit const LineAttacks alongFileA = BuildAlongFileA();

} // namespace Engine::Bitgen::Detail

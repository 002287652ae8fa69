/*
 * Judges one side's pawns and the pawn cover of its king. Each pawn adds to a structure sum and,
 * if it is passed, to a separate sum of passers; three files around the king then make up the
 * shelter. Of the board it reads only the pawns and that side's king, and ranks are counted from
 * the side's own edge, so one table serves both colours.
 */
#include "engine/evaluation/terms.h"

namespace Engine {
namespace {

using namespace Bitboard;

constexpr Tapered Doubled = {-10, -20};
constexpr Tapered Isolated = {-10, -20};
constexpr Tapered Backward = {-8, -10};
constexpr Tapered WeakOnOpenFile = {-10, 0};

// By the pawn's rank as its own side counts.
constexpr std::array<Tapered, 8> PassedBonus = {
    {{0, 0}, {10, 13}, {10, 13}, {30, 38}, {50, 64}, {80, 104}, {120, 156}, {0, 0}}};
constexpr int PassedInPhalanxPercent = 16;
constexpr int PassedDefendedPercent = 8;

// By the rank of the file's nearest pawn as the king's side counts; the first entry is for a file without
// one.
constexpr std::array<int, 8> Shelter = {-40, 2, -6, -15, -23, -24, -36, 0};
constexpr std::array<int, 8> Storm = {-20, 0, -30, -15, -5, 0, 0, 0};
constexpr SquareSet CentralFiles = FileMask(2) | FileMask(3) | FileMask(4) | FileMask(5);

int RelativeRankOf(int color, int square) {
    return Square::RankOf(Square::Relative(color, square));
}

void EvaluatePawn(const Board& board, int color, int square, PawnTerms& terms) {
    const SquareSet own = board.GetMap(color, Piece::Pawn);
    const SquareSet enemy = board.GetMap(Color::Other(color), Piece::Pawn);
    const SquareSet front = FillFwd(Paint(square), color);
    const SquareSet neighbours = own & SidesOf(FileMask(Square::FileOf(square)));

    int passedPercent = 100;
    if (IsIntersecting(own, SidesOf(Paint(square)))) {
        terms.structure += PieceSquare::GetPhalanx(color, square);
        passedPercent += PassedInPhalanxPercent;
    }
    if (Contains(GetPawnAttack(own, color), square)) {
        terms.structure += PieceSquare::GetDefended(color, square);
        passedPercent += PassedDefendedPercent;
    }
    // Only the rear pawn of a pair has the other in front of it, so the pair pays once.
    if (IsIntersecting(own, front)) {
        terms.structure += Doubled;
    }
    // No pawn on a neighbouring file stands beside or behind this one, where it could still come
    // to its defence. For White's e4 a pawn on d3 or d4 is enough to escape this; one on d5 alone
    // leaves e4 backward.
    if ((neighbours & ~SidesOf(front)) == 0) {
        terms.structure += neighbours == 0 ? Isolated : Backward;
        if (!IsIntersecting(enemy, front)) {
            terms.structure += WeakOnOpenFile;
        }
    }
    if (!IsIntersecting(enemy, front | SidesOf(front))) {
        const Tapered bonus = PassedBonus[RelativeRankOf(color, square)];
        // The percentage lies between 100 and 124. White's passed pawn on e5 with both extras gets
        // 50 * 124 / 100 = 62 and 64 * 124 / 100 = 79.
        terms.passers += {bonus.mg * passedPercent / 100, bonus.eg * passedPercent / 100};
    }
}

int NearestRank(SquareSet pawns, int color) {
    // Rank 0 can stand for an empty file because no pawn is ever on its side's first rank or the
    // enemy's last. Nearest means closest to the king's own edge, for enemy pawns too.
    return pawns == 0 ? 0 : RelativeRankOf(color, color == Color::White ? FirstOne(pawns) : LastOne(pawns));
}

int EvaluateKingFile(const Board& board, int color, SquareSet file) {
    int shelter = Shelter[NearestRank(file & board.GetMap(color, Piece::Pawn), color)];
    if (Contains(file, board.GetKingSquare(color))) {
        // The king's own file weighs a fifth more and a central one half, while the storm is added
        // unscaled. On a central file without pawns the king gets -40 * 12 / 10 / 2 - 20 = -44.
        shelter = shelter * 12 / 10;
    }
    if (IsIntersecting(file, CentralFiles)) {
        shelter /= 2;
    }
    return shelter + Storm[NearestRank(file & board.GetMap(Color::Other(color), Piece::Pawn), color)];
}

} // namespace

PawnTerms EvaluatePawnStructure(const Board& board, int color) {
    PawnTerms terms;
    for (const int square : Squares(board.GetMap(color, Piece::Pawn))) {
        EvaluatePawn(board, color, square, terms);
    }
    // The seed has to lie on one of the files b to g, since the loop takes a file on either side
    // of it.
    const int middleFile = Square::FileOf(KingZoneSeed(board.GetKingSquare(color)));
    for (int file = middleFile - 1; file <= middleFile + 1; ++file) {
        terms.shelter += EvaluateKingFile(board, color, FileMask(file));
    }
    return terms;
}

} // namespace Engine

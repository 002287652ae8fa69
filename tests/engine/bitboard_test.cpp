/*
 * Tests the sets of squares that move generation rests on, each held in 64 bits with one bit per
 * square. Slider attacks are compared with a slow walk over random boards, while the other attack
 * tables are checked against sets written out by hand. The remaining tests cover shifts at the
 * board's edges and the scanning and counting of bits, including what they do with an empty set.
 */
#include "engine/base/random.h"
#include "engine/rules/bitgen.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace Bitboard;
using namespace Bitgen;

/// The slider's reach walked square by square, stopping on the first occupied square of each line.
SquareSet WalkedAttacks(SquareSet occupied, int square, std::initializer_list<std::pair<int, int>> steps) {
    // Starts one step away from the square, so whether the slider's own square is occupied makes
    // no difference.
    SquareSet attacks = 0;
    for (const auto [fileStep, rankStep] : steps) {
        int file = Square::FileOf(square) + fileStep;
        int rank = Square::RankOf(square) + rankStep;
        for (; file >= 0 && file < 8 && rank >= 0 && rank < 8; file += fileStep, rank += rankStep) {
            // Added before the check for a blocker, because the blocker's square is itself
            // attacked, whatever the colour of the piece on it.
            attacks |= Paint(Square::At(file, rank));
            if (Contains(occupied, Square::At(file, rank))) {
                break;
            }
        }
    }
    return attacks;
}

TEST(Bitgen, SliderAttacksStopOnTheFirstOccupiedSquareOfEachLine) {
    // A constant seed, so that a failure can be repeated; the messages print the square and the
    // occupied set.
    Random random(3);
    for (int trial = 0; trial < 400; ++trial) {
        // Sparse, middling and crowded boards, and every edge and corner of them.
        SquareSet occupied = 0;
        // Runs from 1 to 4, so a square is occupied with a chance between 1 in 8 and 4 in 8.
        const int density = 1 + trial % 4;
        for (int square = 0; square < Square::Count; ++square) {
            if (random.Next(0, 8) < density) {
                occupied |= Paint(square);
            }
        }
        for (int square = 0; square < Square::Count; ++square) {
            const SquareSet diagonal = WalkedAttacks(occupied, square, {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}});
            const SquareSet straight = WalkedAttacks(occupied, square, {{1, 0}, {-1, 0}, {0, 1}, {0, -1}});
            ASSERT_EQ(BishopAttacks(occupied, square), diagonal) << square << " " << occupied;
            ASSERT_EQ(RookAttacks(occupied, square), straight) << square << " " << occupied;
            ASSERT_EQ(QueenAttacks(occupied, square), diagonal | straight) << square << " " << occupied;
        }
    }
}

TEST(Bitgen, TablesHoldTheKnownSets) {
    using namespace Square;
    // Pieces near an edge or corner are included because their steps must not come out on the far
    // side. The king's map differs from its attacks by holding the king's own square. The rook on
    // a1 is stopped by a4, yet attacks it, and its own occupied square blocks nothing. Pawns on
    // their last rank attack nothing.
    const struct {
        SquareSet actual;
        SquareSet expected;
    } cases[] = {
        {KnightAttacks(A1), Paint(B3, C2)},
        {KnightAttacks(H8), Paint(G6, F7)},
        {KnightAttacks(D4), Paint(C2, E2, B3, F3, B5, F5, C6, E6)},
        {KnightAttacks(G1), Paint(E2, F3, H3)},
        {KingAttacks(E1), Paint(D1, F1, D2, E2, F2)},
        {GetKingMap(E1), Paint(D1, E1, F1, D2, E2, F2)},
        {KingAttacks(H8), Paint(G8, G7, H7)},
        {PawnAttacks(Color::White, A2), Paint(B3)},
        {PawnAttacks(Color::Black, H7), Paint(G6)},
        {PawnAttacks(Color::White, E8), 0},
        {PawnAttacks(Color::Black, D1), 0},
        {RookAttacks(Paint(A1, A4), A1), Paint(A2, A3, A4) | (bbRank1 ^ Paint(A1))},
        {BishopAttacks(0, C1), Paint(B2, A3, D2, E3, F4, G5, H6)},
        {BishopAttacksOnEmpty(H1), Paint(G2, F3, E4, D5, C6, B7, A8)},
        {RookAttacksOnEmpty(D4), (bbRank4 | bbFileD) ^ Paint(D4)},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    }
}

TEST(Bitboard, ShiftsNeverWrapAroundAnEdge) {
    // Without a mask, a shift would carry squares of one outer file over to the opposite one. The
    // double steps need two files or ranks cleared: from g and h nothing may remain, while f still
    // reaches h. For the a-file, the sides are the b-file alone.
    const SquareSet edges[][2] = {
        {EastOf(bbFileH), 0},         {WestOf(bbFileA), 0},         {EEOf(bbFileG | bbFileH), 0},
        {WWOf(bbFileA | bbFileB), 0}, {NEOf(bbFileH | bbRank8), 0}, {NWOf(bbFileA | bbRank8), 0},
        {SEOf(bbFileH | bbRank1), 0}, {SWOf(bbFileA | bbRank1), 0}, {NNOf(bbRank7 | bbRank8), 0},
        {SSOf(bbRank1 | bbRank2), 0}, {EEOf(bbFileF), bbFileH},     {WWOf(bbFileC), bbFileA},
        {SidesOf(bbFileA), bbFileB},
    };
    for (std::size_t i = 0; i < std::size(edges); ++i) {
        EXPECT_EQ(edges[i][0], edges[i][1]) << "case " << i;
    }
}

TEST(Bitboard, ScansAndCountsAgree) {
    for (int square = 0; square < Square::Count; ++square) {
        EXPECT_EQ(FirstOne(Paint(square)), square);
        // All bits from this square upwards are set, so the answer has to be the lowest of them.
        EXPECT_EQ(FirstOne(~SquareSet{0} << square), square);
    }
    // An empty set gives 0, the same as a set holding only square 0. Callers that may have an
    // empty set must test for it before they scan.
    EXPECT_EQ(FirstOne(0), 0);
    SquareSet none = 0;
    EXPECT_EQ(PopFirstBit(none), 0);
    EXPECT_EQ(none, 0u);
    SquareSet corners = Paint(0, 63);
    // Returns the lowest square and removes it from the set in place, which is what lets a loop
    // run until the set is empty.
    EXPECT_EQ(PopFirstBit(corners), 0);
    EXPECT_EQ(corners, Paint(63));

    EXPECT_EQ(PopCnt(~SquareSet{0}), 64);
    EXPECT_EQ(PopCntSparse(~SquareSet{0}), 64);
    Random random(5);
    for (int trial = 0; trial < 200; ++trial) {
        // Even trials have one or two squares. Odd ones add a third, and the multiplication copies
        // it 8 bits higher, making up to four; from square 56 upwards the copy drops out of the 64
        // bits.
        const SquareSet set = Paint(random.Next(0, 64)) | Paint(random.Next(0, 64)) |
                              (trial % 2 == 0 ? 0 : Paint(random.Next(0, 64)) * 0x0101);
        EXPECT_EQ(PopCntSparse(set), PopCnt(set)) << set;
    }
}

} // namespace
} // namespace Engine

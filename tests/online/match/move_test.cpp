/*
 * Checks that a move can be turned into the one that undoes it, step by step, and that a promotion
 * picks its branch by piece.
 */
#include "online/match/types/move.h"

namespace Chess::Online {
namespace {

using enum Move::Step::StepType;
using enum Piece::PieceKind;

TEST(MatchMove, TheOppositeOfACapturePutsThePieceBack) {
    const Piece taken{Color::Black, Rook};
    // Fields count from a1 = 0 along the ranks, so e2 is 4 + 8 * 1 = 12 and e4 is 4 + 8 * 3 = 28.
    const Move move("e2e4",
                    {{Jumps, {12, 28}}, {.Type = Capture, .FieldIndex = {28}, .AffectedPiece = taken}});
    EXPECT_EQ(move.EndFieldIndex, 28);
    EXPECT_THAT(move.ToOpposite().Steps,
                testing::ElementsAre(Move::Step{Add, {28}, taken}, Move::Step{Jumps, {28, 12}}));
}

TEST(MatchMove, TheOppositeStepKeepsWhatItDoesNotChange) {
    const Piece knight{Color::White, Knight};
    const Piece pawn{Color::White, Pawn};
    // Add and Capture turn into each other, Jumps reverses its path, and Replace puts back the
    // AffectedPiece.
    for (const auto& [step, opposite] :
         {std::pair(Move::Step{Add, {7}, knight}, Move::Step{Capture, {7}, knight}),
          {Move::Step{Jumps, {1, 18, 35}, knight}, Move::Step{Jumps, {35, 18, 1}, knight}},
          {Move::Step{.Type = Replace, .FieldIndex = {63}, .Piece = knight, .AffectedPiece = pawn},
           Move::Step{Replace, {63}, pawn}}}) {
        EXPECT_EQ(step.ToOpposite(), opposite);
    }
}

TEST(MatchMove, APromotionFindsItsBranchByCode) {
    const Move move("a7a8",
                    {{Jumps, {48, 56}}, {.Type = Split, .Branches = {Move("a7a8Q", {}), Move("a7a8N", {})}}});
    EXPECT_TRUE(move.IsPromoting());
    EXPECT_EQ(move.WithPromotionToPiece(Piece::CodeToKind("n")).value().Code, "a7a8N");
    // A piece without a branch gives an empty result, while NoPiece counts as a wrong argument and
    // throws.
    EXPECT_FALSE(move.WithPromotionToPiece(Rook));
    EXPECT_THROW(move.WithPromotionToPiece(NoPiece), std::invalid_argument);
}

} // namespace
} // namespace Chess::Online

#include "online/screens/game/board/game_record.h"
#include "support/async.h"

namespace Chess::Testing {
namespace {

using namespace Online;
using enum Piece::PieceKind;
using Pieces = std::vector<Piece::Location>;

const Pieces Start{{4, {Color::White, King}},
                   {7, {Color::White, Knight}},
                   {14, {Color::Black, Pawn}},
                   {56, {Color::Black, Rook}},
                   {60, {Color::Black, King}}};

TEST(GameRecord, CastlesAndTakesBackACapturingPromotion) {
    const GameRecord record(Start, "e1e2 e8c8 e2e3 g2h1R");
    EXPECT_EQ(record.PositionAfter(4), (Pieces{{7, {Color::Black, Rook}},
                                               {20, {Color::White, King}},
                                               {58, {Color::Black, King}},
                                               {59, {Color::Black, Rook}}}));

    using enum Move::Step::StepType;
    EXPECT_EQ(record.Moves().back().ToOpposite().Steps,
              (std::vector<Move::Step>{{Replace, {7}, Piece{Color::Black, Pawn}},
                                       {Jumps, {7, 14}},
                                       {Add, {7}, Piece{Color::White, Knight}}}));
}

TEST(GameRecord, EndsBeforeAMoveThatMakesNoSense) {
    for (const char* len : {"e1e2 e8z9 e2e3", "e1e2 d4d5", "e1e2 g2g1K", "e1e2 e8"}) {
        const GameRecord record(Start, len);
        EXPECT_EQ(record.Moves().size(), 1u) << len;
        EXPECT_EQ(record.PositionAfter(9), record.PositionAfter(1));
    }
}

} // namespace
} // namespace Chess::Testing

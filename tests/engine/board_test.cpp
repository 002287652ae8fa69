/*
 * Tests how positions and moves pass between text and the engine's own form. Boards are read from
 * FEN or reached by playing moves, then checked through their hash keys, scores and written form.
 * Move text is read against a board, since the same four characters can mean a plain move, a
 * castling, an en passant capture or a promotion depending on what stands there.
 */
#include "engine/support.h"

#include "engine/rules/algebraic.h"

namespace Engine {
namespace {

using namespace MoveDecoder;
using namespace Square;

TEST(Board, KeysMatchTheKnownValues) {
    // Written out as numbers, so that a change to the hashing is noticed even when all keys still
    // agree with each other.
    EXPECT_EQ(Board(StartFen).GetHashKey(), 0xDB215C675924AE02);
    EXPECT_EQ(Position(StartFen, "e2e4").GetHashKey(), 0x2F3794D23F808570u);
    EXPECT_EQ(Position(StartFen, "c2c4 c7c5 b1c3 b8c6").GetHashKey(), 0x6364D30D58530C8Fu);
}

TEST(Board, OnlyAPossibleEnPassantCaptureEntersTheKey) {
    const Board board = Position("4k3/8/8/8/3p4/8/4P3/4K3 w - -", "e2e4");
    EXPECT_EQ(board.GetEnPassantSquare(), E3);
    // The recalculated key leaves en passant out, so the difference is exactly the key of file 4,
    // the e-file counted from zero. It is there because the pawn on d4 can capture on e3; after
    // the same move from the start position none can, and no square is kept.
    EXPECT_EQ(board.GetHashKey() ^ HashKeys::CalculateHashKey(board), HashKeys::GetEnPassantKey(4));
    EXPECT_EQ(Position(StartFen, "e2e4").GetEnPassantSquare(), Square::None);
}

TEST(Board, ReadsAndWritesItsDialectOfFen) {
    const std::string kings = "4k3/8/8/8/8/8/8/4K3";
    // The written form ends the last rank with a slash and drops the move counters. Each side's
    // castling rights are written apart, with a dash for none, so -- means neither side has them.
    // For en passant only the file is taken from the text: with White to move, a4 becomes a6. A
    // file without a rank is dropped.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {std::string(StartFen), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/ w KQkq "},
        {kings + " b KQkq e3 40 90", kings + "/ b KQkq e3"},
        {kings + " w - b6 0 1", kings + "/ w -- b6"},
        {kings + " w q a4", kings + "/ w -q a6"},
        {kings + " b", kings + "/ b -- "},
        {kings + " w K e", kings + "/ w K- "},
    };
    for (const auto& [read, written] : cases) {
        EXPECT_EQ(Board(read).ToString(), written);
        EXPECT_EQ(Board(written), Board(read)) << written;
    }
}

TEST(Board, RefusesAFenWithoutOneKingEachAndStaysAsItWas) {
    Board board(StartFen);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "White King missing in fen "},
        {"8/8/8/8/8/8/8/4K3 w kq", "Black King missing in fen "},
        {"kk6/8/8/8/8/8/8/KK6 w", "Too many white Kings in fen "},
        {"kk6/8/8/8/8/8/8/K7 w", "Too many black kings in fen "},
    };
    for (const auto& [fen, message] : cases) {
        EXPECT_THAT([&] { board.Set(fen); }, ThrowsWith<std::invalid_argument>(message + fen));
    }
    // Four refused texts must leave the earlier position untouched.
    EXPECT_EQ(board, Board(StartFen));
}

TEST(Board, SumsPieceAndSquareValues) {
    const Board board("N5k1/4p3/8/8/8/8/4P3/6K1 w");
    EXPECT_EQ(board.GetScore(Color::Black), (Tapered{95 + 52, 107 - 48}));
    // King and pawn mirror Black's, so the difference is the knight on a8 alone: its two piece
    // values, 331 and 309, less 135 and 40 for the corner.
    EXPECT_EQ(board.GetScore(Color::White) - board.GetScore(Color::Black), (Tapered{331 - 135, 309 - 40}));
    EXPECT_EQ(Board(StartFen).GetGamePhase(), 32);
}

TEST(MoveText, GetsItsFlagFromTheBoard) {
    const Board board("4k3/1P6/8/3pP3/8/8/P2N4/4K3 w - d6");
    // The last argument is the flag: 1 castling, 2 en passant, 3 a pawn's double step, 4 to 7
    // promotion to knight, bishop, rook or queen. A missing or unknown letter means a queen, and a
    // letter on any other move is ignored. Legality is not tested: the knight's d2d4 and the empty
    // h2h4 are still read, whereas malformed text gives NoMove.
    const std::vector<std::pair<std::string, Move>> cases = {
        {"b7b8", CreateMove(B7, B8, 7)},
        {"b7b8n", CreateMove(B7, B8, 4)},
        {"b7b8B", CreateMove(B7, B8, 5)},
        {"b7b8r", CreateMove(B7, B8, 6)},
        {"b7b8x", CreateMove(B7, B8, 7)},
        {"a2a4", CreateMove(A2, A4, 3)},
        {"e5d6", CreateMove(E5, D6, 2)},
        {"e1g1", CreateMove(E1, G1, 1)},
        {"e1f1Q", CreateMove(E1, F1)},
        {"d2d4", CreateMove(D2, D4)},
        {"h2h4", CreateMove(H2, H4)},
        {"e2e", NoMove},
        {"e2e4e5", NoMove},
        {"i2i4", NoMove},
        {"e0e2", NoMove},
        {"E2E4", NoMove},
    };
    for (const auto& [text, move] : cases) {
        EXPECT_EQ(ParseMove(board, text), move) << text;
    }
    EXPECT_EQ(MoveToString(CreateMove(B2, A1, 4)), "b2a1N");
    EXPECT_THROW(Square::ToString(64), std::out_of_range);
}

TEST(Algebraic, NamesExactlyOneLegalMove) {
    const Board board("1n2k3/P7/8/3pP3/8/1N3N2/8/R3K2R w KQ d6");
    // The answer a1a1, a move from a square to itself, stands for no single match. Both knights
    // reach d4, so Nd4 needs its file; a8 lacks the promotion piece; and d6 is reached only by a
    // capture, which has to be written as exd6.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"e6", "e5e6"},    {"exd6", "e5d6"},     {"Nbd4", "b3d4"}, {"O-O", "e1g1"},
        {"O-O-O", "e1c1"}, {"axb8=R+", "a7b8R"}, {"Nd4", "a1a1"},  {"d6", "a1a1"},
        {"a8", "a1a1"},    {"Bc4", "a1a1"},      {"", "a1a1"},
    };
    for (const auto& [text, move] : cases) {
        EXPECT_EQ(MoveToString(ParseAlgebraic(board, text)), move) << text;
    }
}

} // namespace
} // namespace Engine

/*
 * Checks how a book is read from text, how its move frequencies add up and how a move is picked by
 * them. The first tests build small books from literal text; the later ones use the built-in books
 * behind OpeningBooks. Positions are reached by replaying moves from the start, so openings that
 * transpose meet in one set of records. Picks draw on a seeded Random, which makes them repeat
 * from run to run.
 */
#include "engine/support.h"

#include "engine/book/opening_books.h"

#include <map>

namespace Engine {
namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

std::map<std::string, int> Frequencies(const Book& book, std::string_view len) {
    std::map<std::string, int> frequencies;
    for (const Book::Record& record : book.GetRecords(Position(StartFen, len))) {
        frequencies[MoveDecoder::MoveToString(record.move)] = record.frequency;
    }
    return frequencies;
}

TEST(Book, SumsFrequenciesAcrossLinesAndMoveOrders) {
    // After d4 Nf6 c4 the reply e6 counts 3 from the first opening and 2 from the second, whose c4
    // Nf6 d4 reaches the same position, hence 5; g6 has only its own 4.
    const Book book(
        "# A comment: skipped.\nOne: d4 Nf6\n  3 c4 e6\n  1 Nf3\n\nOther: c4\n  2 Nf6 d4 e6\n  4 Nf6 d4 g6");
    EXPECT_THAT(Frequencies(book, ""), UnorderedElementsAre(Pair("d2d4", 4), Pair("c2c4", 6)));
    EXPECT_THAT(Frequencies(book, "d2d4 g8f6 c2c4"), UnorderedElementsAre(Pair("e7e6", 5), Pair("g7g6", 4)));
}

TEST(Book, RefusesIllegalAndMalformedLines) {
    EXPECT_THAT([] { Book("Open: e4\n 1 e5 Ke3"); }, ThrowsWith<std::invalid_argument>("Illegal move Ke3"));
    EXPECT_THROW(Book("Open: e4\n e5"), std::invalid_argument);
}

TEST(Book, PicksInProportionToFrequencyPlusTwo) {
    const Book book("1 e4\n7 d4");
    const Board board(StartFen);
    Random random(1);
    int kingsPawns = 0;
    for (int i = 0; i < 4000; ++i) {
        kingsPawns += MoveDecoder::GetToSquare(book.GetBookMove(board, random)) == Square::E4;
    }
    // The weights are 1 + 2 = 3 and 7 + 2 = 9, so e4 is due 3/12 of 4000 picks, or 1000; bare
    // frequencies would give it 500.
    EXPECT_NEAR(kingsPawns, 1000, 100);
}

// Reading a book replays each of its lines, and throws at an illegal move.
TEST(OpeningBooks, AreLegalAndWideAndStartWithTheFourMainMoves) {
    EXPECT_GE(OpeningBooks::Main().GetRecordCount(), 3000u);
    EXPECT_THAT(
        Frequencies(OpeningBooks::Main(), ""),
        UnorderedElementsAre(Pair("e2e4", 424), Pair("d2d4", 362), Pair("g1f3", 83), Pair("c2c4", 68)));
    EXPECT_THAT(Frequencies(OpeningBooks::Supplement(), ""),
                testing::IsSupersetOf({Pair("e2e4", 7), Pair("d2d4", 6)}));
}

TEST(OpeningBooks, FindAPositionWhoseKeyHoldsEnPassant) {
    EXPECT_THAT(Frequencies(OpeningBooks::Main(),
                            "e2e4 e7e5 b1c3 g8f6 f2f4 d7d5 f4e5 f6e4 g1f3 f8e7 d2d4 e8g8 f1d3 f7f5"),
                testing::Contains(testing::Key("e5f6")));
}

TEST(OpeningBooks, TheSupplementAnswersOnlyWhatTheMainBookLacks) {
    Random random(1);
    const Board start(StartFen);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(OpeningBooks::Main().IsBookMove(start, OpeningBooks::GetBookMove(start, random)));
    }
    // The main book has just four first moves and f2f4 is not among them, so accepting it shows
    // that the supplement is consulted too.
    EXPECT_TRUE(OpeningBooks::IsBookMove(start, MoveDecoder::ParseMove(start, "f2f4")));
    EXPECT_EQ(MoveDecoder::MoveToString(OpeningBooks::GetBookMove(Position(StartFen, "f2f4"), random)),
              "d7d5");
    EXPECT_EQ(OpeningBooks::GetBookMove(Position(StartFen, "a2a4"), random), NoMove);
}

} // namespace
} // namespace Engine

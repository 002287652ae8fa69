#include "engine/book/opening_books.h"

namespace Engine::OpeningBooks {

// The build turns each text of resources/openings into a string literal.

const Book& Main() {
    static const Book book(
#include "book.inc"
    );
    return book;
}

const Book& Supplement() {
    static const Book book(
#include "book_supplement.inc"
    );
    return book;
}

Move GetBookMove(const Board& board, Random& random) {
    const Move move = Main().GetBookMove(board, random);
    return move != NoMove ? move : Supplement().GetBookMove(board, random);
}

bool IsBookMove(const Board& board, Move move) {
    return Main().IsBookMove(board, move) || Supplement().IsBookMove(board, move);
}

} // namespace Engine::OpeningBooks

// Searches every move of both opening books, and prints those that score well below the engine's own choice.

#include "engine/base/glob.h"
#include "engine/book/opening_books.h"
#include "engine/search/driver.h"

#include <iostream>
#include <set>

namespace {

using namespace Engine;

constexpr int QuickDepth = 7;
/// A move that the quick search doubts gets a second, deeper look.
constexpr int DeepDepth = 13;
/// Less than the value of a pawn.
constexpr int Tolerance = 80;

class BookCheck {
public:
    explicit BookCheck(const Book& book) : _book(book) { _game.SetPosition(StartFen, ""); }

    /// Walks the book's lines from the current position; gives the number of doubtful moves.
    int Walk(const std::string& line = "", int ply = 0) {
        if (!_visited.insert(_game.board.GetHashKey()).second) {
            return 0;
        }
        int doubtful = 0;
        for (const Book::Record& record : _book.GetRecords(_game.board)) {
            const std::string extended = line + MoveDecoder::MoveToString(record.move) + ' ';
            if (Loss(record.move, ply, QuickDepth) > Tolerance / 2) {
                if (const int loss = Loss(record.move, ply, DeepDepth); loss > Tolerance) {
                    std::cout << extended << "loses " << loss << std::endl;
                    ++doubtful;
                }
            }
            _game.MakeMove(record.move, ply);
            doubtful += Walk(extended, ply + 1);
            _game.UnmakeMove(record.move, ply);
        }
        return doubtful;
    }

private:
    int Loss(Move move, int ply, int depth) {
        if (SearchTo(depth) == move) {
            return 0;
        }
        const int best = _engine.GetSearchScore();
        _game.MakeMove(move, ply);
        SearchTo(depth - 1);
        _game.UnmakeMove(move, ply);
        return best + _engine.GetSearchScore();
    }

    Move SearchTo(int depth) {
        _engine.maxDepth = depth;
        return _engine.GetBestMove(_game.board, Levels::HintLevel);
    }

    const Book& _book;
    Driver _engine{{.clock = [] { return std::chrono::milliseconds(); }, .seed = 1}};
    Toolbox _game;
    std::set<Key> _visited;
};

} // namespace

int main() {
    Glob::useBook = false;
    int doubtful = 0;
    for (const Book* book : {&OpeningBooks::Supplement(), &OpeningBooks::Main()}) {
        doubtful += BookCheck(*book).Walk();
        std::cout << book->GetRecordCount() << " records searched" << std::endl;
    }
    return doubtful == 0 ? 0 : 1;
}

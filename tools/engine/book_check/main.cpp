// Searches every move of both opening books, and prints those that lose material.

#include "engine/base/glob.h"
#include "engine/book/opening_books.h"
#include "engine/search/driver.h"

#include <iostream>
#include <set>

namespace {

using namespace Engine;

/// A search, and how far below its own choice it lets a move score.
struct Opinion {
    int depth;
    int tolerance;
    bool isMaterialOnly = false;
};

/// A move fails when all of these object, cheapest first. The last tells a lost pawn from a matter of taste.
constexpr std::array<Opinion, 3> Opinions = {{{6, 60}, {11, 90}, {6, 80, true}}};

class BookCheck {
public:
    explicit BookCheck(const Book& book) : _book(book) { _game.SetPosition(StartFen, ""); }

    /// Walks the book's lines from the current position; gives the number of moves that fail.
    int Walk(const std::string& line = "", int ply = 0) {
        if (!_visited.insert(_game.board.GetHashKey()).second) {
            return 0;
        }
        int failures = 0;
        for (const Book::Record& record : _book.GetRecords(_game.board)) {
            const std::string extended = line + MoveDecoder::MoveToString(record.move) + ' ';
            if (std::ranges::all_of(
                    Opinions, [&](const Opinion& opinion) { return Objects(opinion, record.move, ply); })) {
                std::cout << extended << "loses material" << std::endl;
                ++failures;
            }
            _game.MakeMove(record.move, ply);
            failures += Walk(extended, ply + 1);
            _game.UnmakeMove(record.move, ply);
        }
        return failures;
    }

private:
    bool Objects(const Opinion& opinion, Move move, int ply) {
        const int best = SearchScore(opinion.depth, opinion.isMaterialOnly);
        _game.MakeMove(move, ply);
        const int played = -SearchScore(opinion.depth - 1, opinion.isMaterialOnly);
        _game.UnmakeMove(move, ply);
        return best - played > opinion.tolerance;
    }

    int SearchScore(int depth, bool isMaterialOnly) {
        if (isMaterialOnly) {
            // The two kinds of search share a table, and must not read each other's scores.
            _engine.OnNewGame();
            _engine.toolbox.board = _game.board;
            _engine.mateEngine.GetBestMove(depth);
            const int score = _engine.mateEngine.GetRootScore();
            _engine.OnNewGame();
            return score;
        }
        _engine.maxDepth = depth;
        _engine.GetBestMove(_game.board, Levels::HintLevel);
        return _engine.GetSearchScore();
    }

    const Book& _book;
    Driver _engine{{.clock = [] { return std::chrono::milliseconds(); }, .seed = 1}};
    Toolbox _game;
    std::set<Key> _visited;
};

} // namespace

int main() {
    Glob::useBook = false;
    int failures = 0;
    for (const Book* book : {&OpeningBooks::Supplement(), &OpeningBooks::Main()}) {
        failures += BookCheck(*book).Walk();
        std::cout << book->GetRecordCount() << " records searched" << std::endl;
    }
    return failures == 0 ? 0 : 1;
}

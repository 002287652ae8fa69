/*
 * Exercises the Driver from outside: the moves it chooses at each kind of level, the scores behind
 * them, and its limits, book use, hints and help offers. The environment supplies a seed and a
 * clock that advances with the work done, so timed searches give the same result on a fast or a
 * slow machine. A search leaves its node count, elapsed time and completed depth in the engine's
 * toolbox, where the tests read them. The fixture places the game far beyond the opening, since a
 * book answer would skip the search under test.
 */
#include "engine/support.h"

#include "engine/base/glob.h"
#include "engine/book/opening_books.h"
#include "engine/rules/arbiter.h"
#include "engine/search/driver.h"

#include <set>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using MoveDecoder::MoveToString;

constexpr std::string_view HangingQueenFen = "rnb1kbnr/pppp1ppp/8/4p1q1/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq -";
constexpr int OutOfBook = 100;

/// Proves a mate by brute force, with nothing of the search in it.
bool ForcesMate(Toolbox& game, Move move, int moves, int ply = 0) {
    game.MakeMove(move, ply);
    const auto replies = Arbiter::GetLegalMoves(game.board);
    const auto losesToo = [&](Move reply) {
        game.MakeMove(reply, ply + 1);
        const bool loses = std::ranges::any_of(Arbiter::GetLegalMoves(game.board), [&](Move next) {
            return ForcesMate(game, next, moves - 1, ply + 2);
        });
        // The answer is stored before unmaking, so the board is restored for the next reply
        // whichever way the inner search ends.
        game.UnmakeMove(reply, ply + 1);
        return loses;
    };
    // No replies means mate only if the king is in check; a stalemate must count as a failure.
    const bool isMate =
        replies.empty() ? game.IsInCheck() : moves > 1 && std::ranges::all_of(replies, losesToo);
    game.UnmakeMove(move, ply);
    return isMate;
}

std::set<std::string> MovesSeen(Driver& engine, std::string_view fen, int level, int tries) {
    std::set<std::string> seen;
    for (int i = 0; i < tries; ++i) {
        seen.insert(MoveToString(engine.GetBestMove(Board(fen), level)));
    }
    return seen;
}

class DriverTest : public testing::Test {
protected:
    // A hundred is past the depth at which the tested levels still play from the book.
    DriverTest() { engine.SetDepthFromStart(OutOfBook); }

    /// A second lasts about 50,000 nodes.
    Driver engine{TestEnvironment(1, 2ms)};
};

TEST(MateHint, FindsForcedMatesWithinTheGamesTimeEvenOnASlowPhone) {
    const std::vector<std::pair<std::string_view, int>> cases = {
        {"6k1/5ppp/8/8/8/8/8/R3K3 w", 1},
        {"6rb/5Ppk/6pp/8/8/8/B7/K7 w", 1},
        {"k7/8/2K5/8/8/8/8/7R w", 2},
        {"r5k1/5ppp/8/8/8/8/4RPPP/4R1K1 w", 2},
        {"1k6/8/8/2K5/8/8/8/7R w", 3},
        {"r1b2rk1/ppp2p1p/2n2Pp1/8/q7/8/PP1Q1PPP/2R2RK1 w", 2},
        {"r1b1kb1r/pppp1ppp/5q2/4n3/3KP3/2N3PN/PPP4P/R1BQ1B1R b kq", 3},
    };
    for (const auto& [fen, moves] : cases) {
        Driver engine(TestEnvironment(1, 200us)); // Half a million nodes a second.
        Toolbox game;
        game.SetPosition(fen, "");
        // GetMateHint takes no position; it works on whatever the engine's toolbox holds, so this
        // must come first.
        engine.toolbox.SetPosition(fen, "");
        const Move move = engine.GetMateHint(moves, 2s);
        EXPECT_TRUE(ForcesMate(game, move, moves)) << fen << ' ' << MoveToString(move);
        EXPECT_EQ(Score::GetMateScore(engine.mateEngine.GetRootScore()), moves) << fen;
        EXPECT_NE(engine.GetMateHint(0, 2s), NoMove)
            << "a position with moves has a hint at any depth: " << fen;
    }
}

TEST_F(DriverTest, TheSearchWinsMaterialAndScoresMatesByTheirDistance) {
    EXPECT_EQ(MoveToString(engine.GetBestMove(Board(HangingQueenFen), 7)), "f3g5");
    engine.maxDepth = 6;
    EXPECT_EQ(MoveToString(engine.GetBestMove(Board("q3k3/8/8/3N4/8/8/P7/4K3 w"), 8)), "d5c7");
    EXPECT_THAT(engine.search.GetMainLine().Get(), testing::MatchesRegex(" d5c7 e8.. c7a8.*"));

    engine.GetBestMove(Board("1k6/8/8/2K5/8/8/8/7R w"), 11);
    // Mate scores count down from 32000 by the plies to mate: three moves by White and two by
    // Black make 5 plies, hence 31995.
    EXPECT_EQ(engine.GetSearchScore(), 31995);
}

TEST_F(DriverTest, ALosingSideTakesAPerpetualCheck) {
    EXPECT_EQ(MoveToString(engine.GetBestMove(Board("6k1/6p1/8/7Q/8/8/qr4PP/7K w"), 11)), "h5e8");
    EXPECT_EQ(engine.GetSearchScore(), 0);
}

TEST_F(DriverTest, AMateOnTheHundredthPlyBeatsTheFiftyMoveRule) {
    // 99 plies are 24 full rounds of four and three more, which leaves the king on a8 and the rook
    // on h1 with White to move. The mating h1h8 is then the hundredth reversible ply, and mate
    // must take precedence over the draw.
    const Board board = Position("k7/8/1K6/8/8/8/8/6R1 b", Repeated({"a8b8", "g1h1", "b8a8", "h1g1"}, 99));
    EXPECT_EQ(MoveToString(engine.GetBestMove(board, 8)), "h1h8");
    EXPECT_EQ(engine.GetSearchScore(), 31999);
}

TEST_F(DriverTest, StopsAtTheNodeLimitOrTheTimeButNotBeforeDepthTwo) {
    engine.GetBestMove(Board(BusyFen), 8);
    // Allows 22414 to 22516 nodes: the limit is not undershot, and the search may run on for about
    // a hundred nodes before it notices.
    EXPECT_NEAR(engine.toolbox.nodes, 22414 + 51, 51);
    EXPECT_EQ(engine.toolbox.board, Board(BusyFen));

    engine.GetBestMove(Board(BusyFen), 11);
    EXPECT_NEAR(engine.toolbox.GetElapsedTime().count(), 1000, 10);

    // Even with no time at all, two full depths are completed, so a move always rests on some
    // search.
    engine.toolbox.timeForSearch = 0ms;
    engine.OnNewGame();
    engine.GetBestMove(Board(BusyFen), 11);
    EXPECT_EQ(engine.toolbox.rootDepthCompleted, 2);
}

TEST(Driver, ASeededGameRepeatsExactlyWithEitherTableOfRatings) {
    const auto play = [](std::uint64_t seed, std::string_view strengths) {
        Driver engine(TestEnvironment(seed));
        engine.levels.SetStrengthByString(strengths);
        engine.OnNewGame();
        Toolbox game;
        game.SetPosition(StartFen, "");
        std::string log;
        for (int ply = 0; ply < 40 && Arbiter::GetOutcome(game.board) == Arbiter::Outcome::Undecided; ++ply) {
            engine.SetDepthFromStart(ply);
            // The level runs through 1 to 7 as the game goes on, so book moves, weak moves and
            // stronger searches all share the one random sequence.
            const std::string move = MoveToString(engine.GetBestMove(game.board, 1 + ply % 7));
            game.ReplayMove(move);
            // The node count joins the move in the log, so that two runs with equal moves but
            // different searches still differ.
            log += move + std::to_string(engine.toolbox.nodes);
        }
        return log;
    };
    for (const std::string_view strengths :
         {Levels::defaultLevelString, {"90, 260, 450, 875, 1050, 1150, 1575, 2025, 2175, 2999"}}) {
        EXPECT_EQ(play(5, strengths), play(5, strengths));
        EXPECT_NE(play(5, strengths), play(6, strengths));
    }
}

TEST_F(DriverTest, WeakMovesStayWithinTheLevelsWindow) {
    // At level 1, 300 tries bring up each legal move at least once, even those that ignore the
    // hanging queen; level 2 already takes it in all of its 50 tries.
    EXPECT_EQ(MovesSeen(engine, HangingQueenFen, 1, 300).size(),
              Arbiter::GetLegalMoves(Board(HangingQueenFen)).size());
    EXPECT_THAT(MovesSeen(engine, HangingQueenFen, 2, 50), testing::ElementsAre("f3g5"));
}

TEST_F(DriverTest, EvenTheWeakestLevelFinishesAWonGame) {
    EXPECT_THAT(MovesSeen(engine, "6k1/5ppp/8/8/8/8/8/R3K3 w", 1, 5), testing::ElementsAre("a1a8"));
}

TEST_F(DriverTest, BelowARatingOfAHundredTheSearchSeeksItsWorstMove) {
    engine.levels.DefineEloLevel(1, 90);
    engine.SetLevel(1);
    engine.toolbox.board = Board("k7/8/2p5/8/8/8/8/K2Q4 w");
    engine.search.Iterate(1);
    // On d5 the queen can be taken by the c6 pawn, which makes this the worst move on the board.
    EXPECT_EQ(MoveToString(engine.search.engineMove), "d1d5");
}

TEST_F(DriverTest, BestMovesLeaveTheBookAtTheLevelsDepthButHintsNever) {
    const Board board = Position(StartFen, "e2e4 e7e5");
    EXPECT_TRUE(OpeningBooks::IsBookMove(board, engine.GetHint(board, 11)));
    EXPECT_EQ(engine.toolbox.nodes, 0u);

    // Level 7 still answers from the book at depth 20 and searches from 21 on, while the hint
    // above used the book at depth 100.
    for (const auto& [depth, isSearched] : {std::pair(20, false), std::pair(21, true)}) {
        engine.SetDepthFromStart(depth);
        engine.GetBestMove(board, 7);
        EXPECT_EQ(engine.toolbox.nodes > 0, isSearched);
    }
}

TEST_F(DriverTest, AHintTeachesTheEnginesOwnSearchNothing) {
    const Board board(HangingQueenFen);
    engine.SetLevel(3);
    EXPECT_EQ(MoveToString(engine.GetHint(board, 11)), "f3g5");
    // The transposition table must have no entry for the hinted position, or the engine's next
    // move would profit from the player's hint.
    EXPECT_EQ(engine.toolbox.trans.GetMoveFromHashtable(board.GetHashKey()), NoMove);
    EXPECT_EQ(engine.levels.level, 3);
}

TEST_F(DriverTest, WhileCommentingItOffersHelpOnceAfterABlunder) {
    // Searches the quiet start first and then the position with the hanging queen, so that the
    // score jumps between two successive searches. The calls below depend on their order: an offer
    // at level 7 is not repeated at level 7, but is made again at level 2.
    const auto needsHelp = [&](int level) {
        engine.GetBestMove(Board(StartFen), level);
        EXPECT_EQ(MoveToString(engine.GetBestMove(Board(HangingQueenFen), level)), "f3g5");
        return engine.IsHelpNeeded();
    };
    EXPECT_FALSE(needsHelp(7));
    engine.isCommenting = true;
    EXPECT_TRUE(needsHelp(7));
    EXPECT_FALSE(needsHelp(7));
    EXPECT_TRUE(needsHelp(2));
}

TEST_F(DriverTest, ReportsItsProgressOnlyWhileReporting) {
    RecordingPrinter console;
    engine.search.consolePrinter = &console;
    engine.search.isUci = true;
    engine.maxDepth = 1;
    engine.GetBestMove(Board(HangingQueenFen), 11);
    Glob::isReporting = true;
    engine.GetBestMove(Board(HangingQueenFen), 11);
    // The flag is global and outlives this engine, so it has to be cleared for the tests that
    // follow.
    Glob::isReporting = false;
    EXPECT_THAT(console.lines, testing::ElementsAre(testing::MatchesRegex(
                                   "info depth 1 score cp [0-9]+ nodes [0-9]+ nps [0-9]+ pv  f3g5")));
}

} // namespace
} // namespace Engine

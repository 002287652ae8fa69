/*
 * Gives parts of the engine's search small hand-made inputs and compares the answers with exact
 * numbers. Each test builds its own objects, so nothing carries over between tests. Within a test
 * the order of calls matters, since later checks read what earlier saves, updates or ratings left
 * behind. Changing a formula in one of these parts means working out its expected numbers again.
 */
#include "engine/support.h"

#include "engine/search/commentator.h"
#include "engine/search/levels.h"
#include "engine/search/lmr.h"
#include "engine/search/move_evaluator.h"
#include "engine/search/time_control.h"
#include "engine/search/transposition.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using namespace Square;
using enum Transposition::Bound;

/// Blur, chance of a weak move, node limit, book depth, weak-move window, root multiplier.
using Limits = std::array<int, 6>;

Limits LimitsOf(Levels& levels, int level) {
    DummyPrinter logger;
    levels.SetLevel(level, logger);
    return {levels.evalDisturbance, levels.randomMoveProbability, static_cast<int>(levels.maxNodes),
            levels.bookDepth,       levels.GetQsDelta(),          levels.rootMultiplier};
}

TEST(Levels, TheDefaultRatingsGiveTheseLimits) {
    const std::array<Limits, Levels::Count> expected = {{
        {0, 0, 0, 36, 0, 1},
        {237, 122, 37, 3, 30000, 1},
        {215, 103, 67, 6, 693, 1},
        {198, 87, 108, 9, 588, 1},
        {181, 72, 170, 12, 390, 1},
        {157, 51, 322, 15, 276, 1},
        {121, 20, 842, 18, 105, 1},
        {62, 0, 4166, 21, 0, 1},
        {0, 0, 22414, 24, 0, 1},
        {0, 0, 278752, 27, 0, 1},
        {0, 0, 2929724, 36, 0, 1},
        {0, 0, 0, 36, 0, 1},
    }};
    Levels levels;
    for (int level = 0; level < Levels::Count; ++level) {
        EXPECT_EQ(LimitsOf(levels, level), expected[level]) << level;
    }
}

TEST(Levels, TakeTheirRatingsFromAText) {
    Levels levels;
    // The ten ratings go to the levels from 1 on, so level 1 gets 90, and text after the tenth is
    // passed over. The two refused texts below must leave these ratings as they are.
    EXPECT_TRUE(levels.SetStrengthByString("90, 260, 450, 875, 1050, 1150, 1575, 2025, 2175, 2999, ignored"));
    EXPECT_EQ(LimitsOf(levels, 1), (Limits{238, 132, 36, 3, 30000, -1}));
    EXPECT_EQ(LimitsOf(levels, 6), (Limits{106, 6, 1283, 18, 30, 1}));

    EXPECT_FALSE(levels.SetStrengthByString("1, 2"));
    EXPECT_EQ(levels.fauxEloPerLevel[1], 90);
    EXPECT_FALSE(levels.SetStrengthByString("-2147483648,2.5,3,4,5,6,7,8,9,10"));
    EXPECT_EQ(LimitsOf(levels, 1).back(), -1);
    EXPECT_EQ(levels.fauxEloPerLevel[2], 260);

    levels.setByServerElo = true;
    LimitsOf(levels, 4);
    EXPECT_EQ(levels.elo, 555);
}

TEST(Lmr, GrowsWithDepthAndLateness) {
    const auto row = [](int depth, bool isPv) {
        std::string text;
        for (const int moves : {4, 6, 10, 24, 200}) {
            // Each value adds one digit, so 22234 for depth 8 means 2 at 4, 6 and 10 moves, 3 at
            // 24 and 4 at 200. A value of 10 or more would blur the row.
            text += std::to_string(GetLmrValue(depth, moves, isPv));
        }
        return text;
    };
    EXPECT_EQ(row(3, false) + " " + row(8, false) + " " + row(20, false), "11122 22234 23356");
    EXPECT_EQ(row(3, true) + " " + row(8, true) + " " + row(20, true), "00001 01122 12234");
}

TEST(Transposition, CutsOnlyWithEnoughDepthAndABoundOutsideTheWindow) {
    Transposition table;
    // The stored 30 settles the window 0 to 20 from above and 40 to 60 from below, but not 0 to
    // 60, which contains it. A request for depth 5 finds this entry of depth 4 too shallow for a
    // score, yet still gets its move.
    table.Save(5, 4, 77, 30, TT_EXACT, 2);
    EXPECT_EQ(table.Read(5, 4, 1, 0, 20).score, 30);
    EXPECT_EQ(table.Read(5, 4, 1, 40, 60).score, 30);
    EXPECT_EQ(table.Read(5, 4, 1, 0, 60).score, std::nullopt);
    EXPECT_EQ(table.Read(5, 5, 1, 0, 20).score, std::nullopt);
    EXPECT_EQ(table.Read(5, 5, 1, 0, 20).move, 77);
    EXPECT_EQ(table.Read(5, 4, 0, 0, 20).move, NoMove);

    // Scores this high shift with the ply: 31990 saved at ply 4 and read at ply 6 gives 31990 + 4
    // - 6 = 31988.
    table.Save(65535, 4, 77, 31990, TT_BETA, 4);
    EXPECT_EQ(table.Read(65535, 4, 6, 0, 1).score, 31988);
    EXPECT_EQ(table.Read(65535, 4, 6, 31995, 31996).score, std::nullopt);
    table.Save(65535, 3, 88, 0, TT_BETA, 4);
    table.Save(65535, 4, NoMove, 0, TT_ALPHA, 4);
    EXPECT_EQ(table.GetMoveFromHashtable(65535), 77);
}

TEST(Transposition, ReplacesOldEntriesFirstThenShallowOnes) {
    Transposition table;
    const auto key = [](int n) { return Key{9} + (Key{65536} * n); };
    const auto save = [&](int n, int depth) { table.Save(key(n), depth, n, 0, TT_BETA, 1); };
    const auto has = [&](int n) { return table.GetMoveFromHashtable(key(n)) == n; };
    save(1, 9);
    save(2, 3);
    table.AdvanceAge();
    // Entries 1 and 2 are both old by now, so the shallower 2 gives way. The next save drops 1 in
    // spite of its depth 9, because 3 is fresh and age counts before depth.
    save(3, 1);
    EXPECT_TRUE(has(1) && !has(2) && has(3));
    save(4, 1);
    EXPECT_TRUE(!has(1) && has(3) && has(4));
}

TEST(MoveEvaluator, PlaysOutExchanges) {
    // A bare pawn is worth 1, and one guarded by a pawn costs the rook, 1 - 5 = -4. In the last
    // position the queen would be lost to the c4 pawn if it took back, so the gain stays 1.
    const std::vector<std::tuple<std::string_view, int>> cases = {
        {"k7/8/8/3p4/8/8/3R4/7K w", 1},     {"k7/8/4p3/3p4/8/8/3R4/7K w", -4},
        {"k2r4/8/8/3p4/8/8/3R4/3R3K w", 1}, {"k2r4/3r4/8/3p4/8/8/3R4/3R3K w", -4},
        {"k2q4/8/8/3p4/2P5/8/3R4/7K w", 1},
    };
    for (const auto& [fen, gain] : cases) {
        EXPECT_EQ(MoveEvaluator::Swap(Board(fen), D2, D5), gain) << fen;
    }
    EXPECT_EQ(MoveEvaluator::Swap(Board("k7/8/4p3/3p4/3K4/8/8/8 w"), D4, D5), -32000);
}

TEST(MoveEvaluator, OrdersMovesFromPromisingToLosing) {
    const Board board("7k/P7/2p5/3p4/5q2/6P1/8/K2Q4 w");
    const auto move = [&](std::string_view text) { return MoveDecoder::ParseMove(board, text); };
    History history;
    history.Update(board, move("d1h1"), 5, 9);
    // These two share ply 3 with the scoring below, and the later one, a1b1, comes out first. d1h1
    // was recorded at ply 9 and follows them.
    history.Update(board, move("a1a2"), 1, 3);
    history.Update(board, move("a1b1"), 1, 3);
    history.Update(board, move("d1d5"), 9, 3);

    MoveList moves;
    moves.GenerateAllMoves(board);
    MoveEvaluator::ScoreMovesOnTheList(moves, board, history, move("g3g4"), 3);
    std::vector<Move> order;
    while (const Move next = moves.GetNext()) {
        order.push_back(next);
    }
    EXPECT_THAT(Texts(order), testing::MatchesRegex("g3g4 g3f4 (a7a8. ){4}a1b1 a1a2 d1h1 .* d1d5"));

    for (int i = 0; i < 9; ++i) {
        history.Update(board, move("a1a2"), 63, 3);
    }
    EXPECT_EQ(history.GetScore(board, move("d1h1")), 12);
}

TEST(Commentator, JudgesByTheChangeAndByTheOldScore) {
    // Several rows sit on both sides of a limit: from 150, a fall of 300 is FIGHTING_SPIRIT and
    // one of 301 is GREAT_MOVE. The old score can outweigh the change, as 51 and 50 show.
    const std::vector<std::tuple<int, int, std::string_view>> cases = {
        {1300, 2000, ""},          {100, 450, "NEED_HELP"},        {51, 200, "NEED_HELP"},
        {50, 350, "SLACKING_OFF"}, {-51, 74, "KEEP_IT_UP"},        {-50, -50, ""},
        {0, -126, "GOOD_MOVE"},    {150, -150, "FIGHTING_SPIRIT"}, {150, -151, "GREAT_MOVE"},
        {200, -150, "COMEBACK"},   {-200, -600, "KILLER_MOVE"},
    };
    for (const auto& [before, after, comment] : cases) {
        EXPECT_EQ(Commentator::GetCommentString(before, after), comment) << before << ' ' << after;
    }
}

TEST(TimeControl, SharesOutTheClock) {
    // The first argument picks the clock. Here 60 s over 20 moves plus the 1 s increment makes 4
    // s, and the result stays a little below it. A count of 0 must not divide, and a negative
    // clock falls back to the given 7 ms.
    EXPECT_EQ((TimeControl{{0ms, 60s}, {0ms, 1s}, 20}.CalculateMoveTime(1, 7ms)), 3940ms);
    EXPECT_EQ((TimeControl{{5s, 0ms}, {}, 1}.CalculateMoveTime(0, 7ms)), 4490ms);
    EXPECT_EQ((TimeControl{{5s, 0ms}, {}, 0}.CalculateMoveTime(0, 7ms)), 0ms);
    EXPECT_EQ((TimeControl{{-1ms, 0ms}, {}, 5}.CalculateMoveTime(0, 7ms)), 7ms);
}

} // namespace
} // namespace Engine

/*
 * Checks the analysis of finished games at two depths. The tests named Analysis run real searches
 * through the facade, ply by ply or in one call, and read the labels, scores and suggested moves.
 * The others fill a table with chosen scores, so that labelling and summary figures can be worked
 * out by hand. Searching needs the opening book switched off, so several tests also check that it
 * is on again afterwards and that other threads keep theirs.
 */
#include "engine/support.h"

#include "engine/analysis/error_finder.h"
#include "engine/base/glob.h"
#include "engine/facade/facade.h"

#include <future>

namespace Engine {
namespace {

using testing::MatchesRegex;

/// Black allows a mate at ply 5, which White misses at ply 6 by hanging the queen.
constexpr std::string_view Comedy = "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 a2a3 f6h5";

// Takes one step per ply and then one too many, which has to throw yet leave the table fit to be
// finalized. The same side must go to the initialisation and to every step.
std::vector<AnalysisInfo> AnalyseStepwise(Facade& facade, std::string_view len, int side) {
    AnalysisTable table;
    facade.AnalysisInit(table, len, side);
    for (int ply = 0; ply < facade.AnalysisGetLength(table); ++ply) {
        facade.AnalysisStep(table, side);
    }
    EXPECT_THROW(facade.AnalysisStep(table, side), std::out_of_range);
    return facade.AnalysisFinalize(table);
}

/// A table of White's plies with these scores, none of them the engine's choice.
AnalysisTable TableOf(const std::vector<std::pair<int, int>>& scores, int side = Color::White) {
    AnalysisTable table(KnightShuffle(static_cast<int>(scores.size())), side);
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // Replaces the whole ply, so each one counts as White's whatever its index. The two
        // unequal move numbers keep the game's move from matching the engine's.
        table.plies[i] = {Color::White, scores[i].first, scores[i].second, 1, 2};
    }
    return table;
}

TEST(Analysis, LabelsAHungQueen) {
    Facade facade(TestEnvironment());
    const auto infos = AnalyseStepwise(facade, "e2e4 e7e5 g1f3 d8g5 f3g5", Color::Black);
    ASSERT_EQ(infos.size(), 5u);
    EXPECT_THAT(infos[3].commentString, MatchesRegex(" ERROR -[0-9]{3,4}  -?[0-9]+ -[0-9]{3,4}"));
    EXPECT_EQ(infos[3].gameMoveObject.ToString(), "d8g5");
    // The last ply is White's, who takes the queen, yet the score is strongly negative: it is told
    // from the side of Black, who is analysed.
    EXPECT_LT(infos[4].postMoveScore, -700);
    EXPECT_EQ(infos[2], (AnalysisInfo{"", {Square::G1, Square::F3}, {Square::G1, Square::F3}, 0, 0}));
    EXPECT_TRUE(Glob::useBook);
}

TEST(Analysis, LabelsMissedAndAllowedMatesOfTheAnalysedSide) {
    for (const int side : {Color::White, Color::Black, AnalysisTable::BothSides}) {
        Facade facade(TestEnvironment());
        // Stepping through the game and analysing it in one call have to give the same labels.
        for (const auto& infos : {AnalyseStepwise(facade, Comedy, side), facade.AnalyseGame(side, Comedy)}) {
            EXPECT_EQ(infos[5].commentString, side == Color::White ? "" : " BLUNDERED MATE IN 1");
            EXPECT_EQ(infos[6].commentString, side == Color::Black ? "" : " FAILED TO MATE IN 1");
            // The missed mate is named even when only Black is analysed and the ply carries no
            // label.
            EXPECT_EQ(infos[6].commentMoveObject.ToString(), "h5f7");
        }
    }
}

TEST(Analysis, ScoresTheMatingMoveAsAWin) {
    Facade facade(TestEnvironment());
    const AnalysisInfo mate = AnalyseStepwise(facade, "f2f3 e7e5 g2g4 d8h4 ", Color::Black).back();
    EXPECT_EQ(mate.commentString, "");
    EXPECT_EQ(mate.postMoveScore, 32000);
}

TEST(Analysis, PassesOverUnreadableMovesAndRefusesIllegalOnes) {
    Facade facade(TestEnvironment());
    EXPECT_EQ(AnalyseStepwise(facade, "", 0).size(), 1u);
    // The double space leaves an empty entry at index 1, which keeps its place, so e7e5 is found
    // at index 2.
    EXPECT_EQ(AnalyseStepwise(facade, "e2e4  e7e5", 0)[2].gameMoveObject.ToString(), "e7e5");
    EXPECT_THROW(facade.AnalyseGame(0, "e2e4 e4e6"), IllegalMoveException);
    // The flag has to be restored even though the analysis was left by an exception.
    EXPECT_TRUE(Glob::useBook);
}

TEST(Analysis, DoesNotTakeTheBookFromAGameOnAnotherThread) {
    // The analysis reads its clock only while it searches, which is when it has the book switched off.
    std::optional<std::uint64_t> nodesElsewhere;
    Environment environment = TestEnvironment();
    environment.clock = [&] {
        // Only the first reading starts the other game. Waiting for its result holds the analysis
        // inside the search, with its book off, for as long as that game thinks.
        if (!nodesElsewhere) {
            nodesElsewhere = std::async(std::launch::async, [] {
                                 Facade game(TestEnvironment());
                                 game.GetBestMove(StartFen, "", 7);
                                 return game.GetNodesSearched();
                             }).get();
        }
        return std::chrono::milliseconds();
    };
    Facade(environment).AnalyseGame(0, "a2a4");
    // A book move needs no search, hence no nodes. An empty optional is unequal to 0 as well, so
    // the test also fails if the clock was never read.
    EXPECT_EQ(nodesElsewhere, 0u);
}

TEST(FindErrors, LabelsAPlyByHowItsScoreFell) {
    // Each row holds the score before the move, the score after it and the label. Mate scores lie
    // below 32000 by the number of plies: 31997 is three plies away, a mate in 2, and -31995 is
    // five, a mate in 3. A mate that merely comes later or sooner gets no label, nor does a fall
    // of exactly 25.
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {50, -300, " ERROR -350  50 -300"},
        {900, 100, " ERROR -800  900 100"},
        {-500, -100, ""},
        {25, 0, ""},
        {31997, 400, " FAILED TO MATE IN 2"},
        {0, -31999, " BLUNDERED MATE IN 1"},
        {31999, -31995, " BLUNDERED MATE IN 3"},
        {31999, 31996, ""},
        {-31996, -31999, ""},
        {-31990, 100, ""},
        {100, 31996, ""},
    };
    for (const auto& [pre, post, comment] : cases) {
        EXPECT_EQ(FindErrors(TableOf({{pre, post}}), 25, 5)[0].commentString, comment);
        // With both sides analysed the score after the move has the opposite sign, so the negated
        // value must give the same label.
        EXPECT_EQ(FindErrors(TableOf({{pre, -post}}, AnalysisTable::BothSides), 25, 5)[0].commentString,
                  comment);
    }
}

TEST(FindErrors, KeepsOnlyTheWorstFallsAndMoreOfThemInALongGame) {
    for (const auto& [plies, labels] : {std::pair(40, 5), std::pair(80, 8), std::pair(200, 12)}) {
        std::vector<std::pair<int, int>> scores;
        for (int ply = 0; ply < plies; ++ply) {
            // Each fall is 15 deeper than the one before, so the worst are the last ones. That is
            // why the distance from the first label to the end equals the number of labels.
            scores.emplace_back(0, -15 * ply);
        }
        const auto infos = FindErrors(TableOf(scores), 25, 5);
        const auto first =
            std::ranges::find_if(infos, [](const AnalysisInfo& info) { return !info.commentString.empty(); });
        EXPECT_EQ(infos.end() - first, labels) << plies;
    }
}

TEST(AnalysisTable, GivesTheBarsValueAndTheSummaryFigures) {
    AnalysisTable table = TableOf({{0, -700}, {900, 900}, {60, 40}, {0, 0}});
    table.plies[1].engineMove = table.plies[1].gameMove;
    // The bar's value is cut off at 500 either way, so -700 becomes -500 and 900 becomes 500.
    EXPECT_EQ(
        (std::array{table.GetValueAfterMove(0), table.GetValueAfterMove(1), table.GetValueAfterMove(2)}),
        (std::array{-500, 500, 40}));
    EXPECT_THROW(table.GetValueAfterMove(4), std::out_of_range);
    EXPECT_EQ(GetMatchedMoves(table, Color::White), 25);
    // The losses are 700, 0, 20 and 0, which average 180: the fall to -700 counts in full here,
    // without the bar's limit. One matched move in four gives the 25 above, and Black has no plies
    // in this table.
    EXPECT_EQ(GetCentipawnLoss(table, Color::White), 180);
    EXPECT_EQ(GetCentipawnLoss(table, Color::Black), 0);
}

} // namespace
} // namespace Engine

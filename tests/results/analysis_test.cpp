/*
 * Checks the analysis of a finished game, from the run itself to the texts, the progress popup and
 * the saved review built around it. The fixture records a four-move mate, and `Analyze` runs it
 * while noting progress in `Reports`, with a stop token that can fire at a chosen report. The
 * resulting `Result` is a pointer over the steps of the game, so its calls depend on the ones
 * before them. Other tests build a result or a remark by hand, or drive the popup and the saved
 * review through the services.
 */
#include "core/texts/localization_manager.h"
#include "platform/preference_store.h"
#include "results/analysis/analysis.h"
#include "results/analysis/analysis_in_progress_popup_view_model.h"
#include "results/analysis/mate_texts.h"
#include "results/module.h"
#include "results/review/game_review_save.h"
#include "ui_support/screen_test.h"

#include <QThreadPool>

namespace Chess::Testing {
namespace {

using namespace Results;
using Result = Analysis<QString>::Result;

constexpr auto StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
constexpr auto FoolsMate = "f2f3 e7e5 g2g4 d8h4";

struct AnalysisTest : ScreenTest {
    AnalysisTest() {
        Use(RegisterResults);
        for (const QString& move : QString(FoolsMate).split(' ')) {
            Game->RecordMove(move);
        }
    }

    // Stops the run at the given report, counted from 1. With 0 it never stops, because the count
    // is at least 1 by the time it is compared.
    auto Analyze(int stopAtReport = 0) {
        Reports.clear();
        // A stop source that has fired stays fired, so each run needs a new one.
        Stop = {};
        const auto hear = [=, this](float fraction, int step, int length) {
            Reports << Format("{} {}/{}", fraction, step, length);
            if (Reports.size() == stopAtReport) {
                Stop.request_stop();
            }
        };
        return Game->Analyze(StartFen, FoolsMate, hear, Stop.get_token());
    }

    std::unique_ptr<Analysis<QString>> Game = std::make_unique<Analysis<QString>>();
    std::stop_source Stop;
    QStringList Reports;
};

TEST_F(AnalysisTest, FindsTheMoveThatAllowedMate) {
    Result result = Await(Analyze()).value();
    // Five reports for four half-moves, as the first step is reported twice. The fraction is step
    // / length, such as 3 / 4 = 0.75.
    EXPECT_EQ(Reports.join(", "), "0.25 1/4, 0.25 1/4, 0.5 2/4, 0.75 3/4, 1 4/4");
    // The four half-moves and the zero step before them, which has no played move.
    ASSERT_EQ(result.Length(), 5);
    EXPECT_TRUE(result.Current().IsZeroStep() && !result.Current().PlayedMove);

    const auto& blunder = result.Select(3);
    EXPECT_EQ(blunder.PlayedMove, "g2g4");
    EXPECT_TRUE(blunder.IsPlayerMove && blunder.IsMateDanger() && !blunder.IsBestMove());
    EXPECT_EQ(blunder.ScoreDeviation(), 1);
    // Squares count from a1 = 0 along the ranks, so f2 is 8 + 5 = 13. The pawn has left f2 and the
    // queen on h4 covers it, so the king on e1 can't flee there.
    constexpr int F2 = 13;
    EXPECT_EQ(result.Next().SquaresNotForKing, std::vector{F2});

    // The count of records and moves first, then one line for each move.
    const auto lineOf = [&](const QString& text) {
        // Gives the index of the first matching line, or `Logs.size()` if there is none, which is
        // why the last check compares with that size.
        return std::ranges::find_if(Logs, [&](const QString& line) { return line.contains(text); }) -
               Logs.begin();
    };
    EXPECT_LT(lineOf("Result: 4 <> 4"), lineOf("Result LEN: f2f3 | info null? [False]"));
    EXPECT_LT(lineOf("Result LEN: d8h4 | info null? [False]"), Logs.size());
}

TEST_F(AnalysisTest, AStoppedRunGivesNothing) {
    EXPECT_FALSE(Await(Analyze(2)));
    EXPECT_EQ(Reports.size(), 2);
    // The fifth report is the last one, so a stop there must still discard a run whose steps are
    // all reported.
    EXPECT_FALSE(Await(Analyze(5))) << "stopped during the last half-move";

    // The task is kept while its `Analysis` is destroyed. Waiting for the pool and then settling
    // lets late work finish, and none of it may add a report.
    const auto abandoned = Analyze();
    Game.reset();
    QThreadPool::globalInstance()->waitForDone();
    Settle();
    EXPECT_EQ(Reports.size(), 1);
}

TEST_F(AnalysisTest, ThePointerStopsAtBothEnds) {
    // Two records and three strings give steps 0 to 2. `Select` and `Next` hold the pointer in
    // that range: 1000 lands on 2, and -5 on the zero step.
    Result result(
        {{.Info = {.postMoveScore = -120}}, {.Info = {.postMoveScore = 750}, .SquaresNotForKing = {13}}}, 1,
        {"a", "b", "c"});
    // The expected values fit a score divided by 500 with its sign turned: -120 gives 0.24, while
    // 750 would give -1.5 and is held at -1.
    EXPECT_FLOAT_EQ(result.Previous().ScoreDeviation(), 0.24f);
    EXPECT_FALSE(result.HasPrevious() || result.Current().IsPlayerMove);
    EXPECT_EQ(result.Select(2).ScoreDeviation(), -1);
    EXPECT_TRUE(result.Current().IsPlayerMove);
    EXPECT_EQ(result.Select(1000).Number, 2);
    EXPECT_EQ(result.Next().Number, 2);
    EXPECT_FALSE(result.HasNext() || result.Current().IsBestMove()) << "a step without a record";
    EXPECT_EQ(result.Current().SquaresNotForKing, std::vector{13}) << "the king stands where it stood";
    EXPECT_TRUE(Logged("Result LEN:  | info null? [True]"));
    EXPECT_TRUE(result.Select(-5).IsZeroStep());
}

TEST(AnalysisRemarkTest, OnlyRemarksOnMateCountMoves) {
    EXPECT_EQ(AnalysisRemark(" FAILED TO MATE IN 2").NumberOfMovesToCheckmate(), 2);
    EXPECT_TRUE(AnalysisRemark(" BLUNDERED MATE IN 0").IsCheckmate());
    EXPECT_TRUE(AnalysisRemark(" ERROR -300  20 280").IsBlunderError());
    // Numbers in an error remark are not a mate count, and a mate remark without a number has none
    // either. Both give -1, as does an empty remark.
    for (const char* comment : {" ERROR -300  20 280", " FAILED TO MATE", ""}) {
        EXPECT_EQ(AnalysisRemark(comment).NumberOfMovesToCheckmate(), -1) << comment;
    }
}

TEST_F(AnalysisTest, OnlyAMateOfOneToThreeMovesIsAnnounced) {
    const auto& texts = Get<LocalizationManager>();
    for (const auto& [moves, text] : {std::pair(1, "Mate in 1 move"),
                                      {3, "Mate in 3 moves"},
                                      {4, ""},
                                      {0, ""},
                                      {AnalysisRemark::NoMate, ""}}) {
        EXPECT_EQ(MateAnnouncement(texts, moves), text) << moves;
    }
    EXPECT_EQ(MovesToMateText(texts, "challenge_goal", 5), "Checkmate in 5 moves") << "the goal has no limit";
}

TEST_F(AnalysisTest, APopupStoppedDuringItsEntranceStartsNothing) {
    using Popup = AnalysisInProgressPopupViewModel;
    Ui().ShowPopup(Popup::Tag, Popup::Request{[&] { Reports << "start"; }, [&] { Reports << "stop"; }});
    Window->FinishTransition();
    // The stop comes before the popup reports itself as shown. That later report must not run the
    // start callback, or an analysis would begin behind a closed popup.
    Get<Popup>().RequestAnalysisInterrupted();
    Get<Popup>().RequestPopupShown();
    Window->FinishTransition();
    EXPECT_EQ(Reports.join(' '), "stop");
    EXPECT_FALSE(Ui().IsOpen(Popup::Tag));
}

TEST_F(AnalysisTest, TheSavedReviewOutlivesTheGameAndOutranksItsMoves) {
    // Asks for the store on each call, so it also works after `Restart`.
    const auto stored = [&] { return Get<PreferenceStore>().GetString("key_last_game_review_save"); };
    EXPECT_TRUE(Get<GameReviewSave>().IsLenLongEnoughForAnalysis("a b c"));
    Get<GameReviewSave>().Len = "e2e4 e7e5";
    Get<GameReviewSave>().MoveIndex = 1;
    Get<GameReviewSave>().Save();
    EXPECT_EQ(stored(), R"({"fen":"","len":"e2e4 e7e5","moveIndex":1})");

    Restart();
    auto& review = Get<GameReviewSave>();
    // The same argument passed above, when nothing was saved. Now the saved game of two moves
    // decides, and it is too short.
    EXPECT_FALSE(review.IsLenLongEnoughForAnalysis("a b c"));
    // Lacking fields and broken JSON are treated alike: `Load` leaves the values it had, here the
    // move index 1.
    for (const QString damaged : {R"({"fen":"x"})", "{"}) {
        Get<PreferenceStore>().Set("key_last_game_review_save", damaged);
        review.Load();
        EXPECT_EQ(review.MoveIndex, 1);
    }
    review.Clear();
    // `Clear` writes the emptied review at once, with no call of `Save`.
    EXPECT_EQ(stored(), R"({"fen":"","len":"","moveIndex":-1})");
}

} // namespace
} // namespace Chess::Testing

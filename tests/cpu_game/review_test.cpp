/*
 * Tests stepping through a finished game and the engine's analysis of it. Each case opens a
 * record, mostly through OpenReview, then drives the two controllers taken from the screen's state
 * and moves the clock so that flights and pops can end. Board checks compare the pieces on show
 * with a position the rules engine replays on its own. Analysis checks follow the gold, the pause
 * of the game and the hold on the currency headers, which a run takes and has to give back however
 * it ends.
 */
#include "core/texts/len_utils.h"
#include "cpu_game/cpu_game_test.h"
#include "engine/rules/toolbox.h"
#include "shop/currency_panel/currency_header_holds.h"

namespace Chess::Testing {
namespace {

using enum GameAnalysisStatus;

struct ReviewTest : CpuGameTest {
    GameReviewController& Review() {
        // The cast result is dereferenced unchecked, so the game screen must be open. The
        // controller is fetched on each call, because reopening the screen may bring a new one.
        return *qobject_cast<GameReviewController*>(Screen().State().ReviewController);
    }
    GameAnalysisController& Analysis() {
        return *qobject_cast<GameAnalysisController*>(Screen().State().AnalysisController);
    }
    void Analyse() {
        Analysis().OnAnalysisClick();
        // The search really runs here, hence the long limit. A failed ASSERT leaves this helper
        // but not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return Screen().State().Analysis.Status == COMPLETED; }, 120s));
    }
    bool AreHeadersUsable() { return Get<Shop::CurrencyHeaderHolds>().AreHeadersFree(); }
    int PieceCount() { return TheGame().Board().Pieces()->rowCount(); }
    /// Each piece of the record's position at rest on its square at full size, and no other piece.
    void ExpectBoardToShow(const QString& len, const std::string& when) {
        Engine::Toolbox game;
        // The expected position is replayed from the moves by the rules engine, independently of
        // the board model under test.
        game.SetPosition(TheGame().InitialFen().toStdString(), len.toStdString());
        const BoardModel& board = TheGame().Board();
        int count = 0;
        for (int tile = 0; tile < board.TileCount(); ++tile) {
            const ChessPiece* piece = board.PieceAt(tile);
            const std::string where = when + ", on " + board.TileName(tile).toStdString();
            if (game.board.IsEmpty(tile)) {
                EXPECT_EQ(piece, nullptr) << where;
                continue;
            }
            ++count;
            ASSERT_NE(piece, nullptr) << where;
            EXPECT_EQ(piece->GetPieceColor(), ColorOf(game.board.GetColorOnSquare(tile))) << where;
            EXPECT_EQ(piece->GetPieceIndex(), game.board.GetTypeOnSquare(tile)) << where;
            // A scale other than 1 means a pop that has not finished, and a position off the tile
            // means a flight that has not landed.
            EXPECT_DOUBLE_EQ(piece->Scale(), 1) << where;
            EXPECT_EQ(piece->Position(), board.GetTilePosition(tile)) << where;
            EXPECT_FALSE(piece->IsRaised()) << where;
        }
        // The loop sees pieces through their tiles; the total also catches one that is on the
        // board but on no tile, such as a captured piece left behind.
        EXPECT_EQ(PieceCount(), count) << when << ": no piece besides those of the position";
    }
};

TEST_F(ReviewTest, QuickStepsWaitForEachFlightAndNeverChangeTheGame) {
    const QString len = QString(BeforeWhiteMates) + " h5f7";
    OpenReview(len);
    // Nine steps for seven half-moves, with no time between them: the steps must queue behind the
    // flights, and the two beyond the start must do nothing.
    for (int step = 0; step < 9; ++step) {
        Review().MoveBack();
    }
    Advance(10s);
    EXPECT_EQ(Screen().State().Review.TurnIndicator, "0/7");
    EXPECT_EQ(PieceCount(), 32);

    for (int step = 0; step < 9; ++step) {
        Review().MoveForward();
    }
    Advance(10s);
    EXPECT_EQ(Screen().State().Review.TurnIndicator, "7/7");
    // One piece fewer after h5f7, the record's one capture.
    EXPECT_EQ(PieceCount(), 31);
    EXPECT_TRUE(TheGame().CanReview());
    EXPECT_EQ(Saved().Game.LEN, len);
    // Stepping onto the mating move again must not bring the result back.
    EXPECT_FALSE(IsResultShown());
}

TEST_F(ReviewTest, AJumpPopsThePiecesUpOneAfterAnother) {
    OpenReview(WhiteIsMated);
    Advance(5s);
    Review().MoveToBeginning();
    const auto shown = [&] {
        int count = 0;
        for (int tile = 0; tile < 64; ++tile) {
            // HasPiece is asked first because an empty tile has no piece to read a scale from. A
            // piece at scale 0 is on the board but not yet visible.
            count += TheGame().Board().HasPiece(tile) && TheGame().Board().PieceAt(tile)->Scale() > 0;
        }
        return count;
    };
    Advance(180ms);
    EXPECT_EQ(shown(), 2) << "one of each camp after the first beats";
    Advance(70ms);
    // At 250 ms the second pair has begun to show as well.
    EXPECT_EQ(shown(), 4);
    Advance(3s);
    EXPECT_EQ(shown(), 32);
}

TEST_F(ReviewTest, AfterAnyStepsAndJumpsTheBoardShowsExactlyThePositionOfItsHalfMove) {
    const QString len = QString(BeforeWhiteMates) + " h5f7";
    OpenReview(len);
    struct Case {
        std::string name;
        std::function<void()> steps;
        // Index of the last half-move played, counted from 0, with -1 for the starting position;
        // the capture h5f7 is 6.
        int moveIndex;
    };
    const std::vector<Case> cases = {
        {"a jump from the end to the start", [&] { Review().MoveToBeginning(); }, -1},
        {"a step forward while a jump's pieces pop",
         [&] {
             Review().MoveToSpecificPosition(4);
             // Too short for the pops to end, so the next step meets pieces that are still
             // growing.
             Advance(100ms);
             Review().MoveForward();
         },
         5},
        {"a capture while a jump's pieces pop",
         [&] {
             Review().MoveToSpecificPosition(5, true);
             Advance(50ms);
             Review().MoveForward();
         },
         6},
        {"a step back over the capture while a jump's pieces pop",
         [&] {
             Review().MoveToSpecificPosition(6, true);
             Advance(50ms);
             Review().MoveBack();
         },
         5},
        {"quick jumps back and forth",
         [&] {
             // No time passes between the jumps, so the last one has to win over those still
             // running.
             for (const int moveIndex : {-1, 6, 2, 6}) {
                 Review().MoveToSpecificPosition(moveIndex);
             }
         },
         6},
        {"a jump back while the captured piece comes back",
         [&] {
             // Starts at 6, where the case before it ended, so this step takes back the capture.
             Review().MoveBack();
             Advance(30ms);
             Review().MoveToSpecificPosition(1);
         },
         1},
    };
    // The cases share one game, and each begins where the one before it stopped, so their order
    // matters.
    for (const Case& each : cases) {
        each.steps();
        Advance(5s);
        ASSERT_EQ(Review().CurrentMoveIndex(), each.moveIndex) << each.name;
        // The index is one less than the number of moves: -1 replays none, 5 replays the first
        // six.
        ExpectBoardToShow(LENUtils::JoinLen(LENUtils::SplitLen(len).first(each.moveIndex + 1)), each.name);
    }
}

TEST_F(ReviewTest, TheReviewedPositionSurvivesTheSettings) {
    OpenReview(WhiteIsMated);
    Review().MoveToSpecificPosition(2);
    Screen().OpenSettings();
    Window->FinishTransition();
    Forget(Get<HomeContext>().Back());
    Advance(5s);
    // Index 2 is the third half-move, so the indicator counts from 1 where the index counts from
    // 0.
    EXPECT_EQ(Screen().State().Review.TurnIndicator, "3/6");
    EXPECT_TRUE(Screen().State().Review.CanMoveForward);
    // g2g4 is the fifth half-move, so a screen that reopened at the end of the record would show
    // this tile empty.
    EXPECT_TRUE(TheGame().Board().HasPiece(14)) << "g2";
    EXPECT_FALSE(IsResultShown());
}

TEST_F(ReviewTest, EachSideShowsAnArrowOfItsOwnLastMoveInItsColour) {
    OpenReview(WhiteIsMated);
    const auto arrows = [&] {
        const BoardOverlays& overlays = TheGame().Board().Overlays();
        return std::pair(overlays.FirstArrow, overlays.SecondArrow);
    };
    const BoardArrow none;
    // Squares count from a1 = 0, so a2 to a3 is 8 to 16 and f2 to f3 is 13 to 21.
    const BoardArrow whiteA3{8, 16, ArrowColor::Yellow};
    const BoardArrow whiteF3{13, 21, ArrowColor::Yellow};
    const BoardArrow blackA6{48, 40, ArrowColor::Orange};

    Review().MoveToSpecificPosition(2);
    Advance(3s);
    // The second arrow is the newest move and the first is the other side's move before it; the
    // colour goes with the side, not with the place in the pair.
    EXPECT_EQ(arrows(), std::pair(blackA6, whiteF3)) << "black to move, after f2f3";
    Review().MoveToBeginning();
    Advance(3s);
    EXPECT_EQ(arrows(), std::pair(none, none));
    Review().MoveForward();
    Advance(3s);
    // Black has not moved yet, so the first arrow stays empty.
    EXPECT_EQ(arrows(), std::pair(none, whiteA3));
    Review().MoveForward();
    Advance(3s);
    EXPECT_EQ(arrows(), std::pair(whiteA3, blackA6));
}

TEST_F(ReviewTest, ALongerRecordIsReviewedFromItsEndAndAShorterOneIsIgnored) {
    OpenGame(BeforeWhiteMates);
    // Ends the game without another move, so the record keeps its six half-moves and can be
    // lengthened below.
    TheGame().WinGameAction();
    Advance(3s);
    Result().RequestOverlay();
    Window->FinishTransition();
    Analyse();

    // The longer record adds the capture, and the board goes straight to its end.
    Review().AppendLen(QString(BeforeWhiteMates) + " h5f7");
    Advance(3s);
    EXPECT_EQ(Screen().State().Review.TurnIndicator, "7/7");
    EXPECT_EQ(PieceCount(), 31);
    EXPECT_FALSE(Screen().State().Review.CanMoveForward);
    EXPECT_EQ(Screen().State().Analysis.CheckmateInMovesText, "") << "no verdict on the new move";
    // One move is fewer than the seven already held, so the call changes nothing.
    Review().AppendLen("e2e4");
    EXPECT_EQ(Screen().State().Review.TurnIndicator, "7/7");
    Review().MoveBack();
    Advance(3s);
    EXPECT_EQ(Screen().State().Review.TurnIndicator, "6/7");
    EXPECT_EQ(PieceCount(), 32);
    // The added move belongs to the review; the saved game keeps its six.
    EXPECT_EQ(Saved().Game.LEN, BeforeWhiteMates);

    Review().SetVisibility(false);
    EXPECT_FALSE(Screen().State().Review.IsVisible);
    Review().SetVisibility(true);
    EXPECT_TRUE(Screen().State().Review.IsVisible);
}

TEST_F(ReviewTest, OnlyAMateOfOneToThreeMovesIsToldInSingularOrPlural) {
    // Needs no open game. The number must lie between 1 and 3 and the remark must speak of a mate,
    // so " ERROR 3" gives nothing although 3 is in range.
    for (const auto& [remark, text] : {std::pair(" FAILED TO MATE IN 2", "Mate in 2 moves"),
                                       {" BLUNDERED MATE IN 1", "Mate in 1 move"},
                                       {" FAILED TO MATE IN 4", ""},
                                       {" BLUNDERED MATE IN 0", ""},
                                       {" ERROR 3", ""}}) {
        EXPECT_EQ(GameAnalysisController::CheckmateInMovesText(Get<LocalizationManager>(), remark), text)
            << remark;
    }
}

TEST_F(ReviewTest, AStoppedFreeAnalysisStaysFreeAndIsSoldOnlyOnce) {
    OpenReview(WhiteIsMated);
    // Set before the first run so that the check further down can tell whether stopping and
    // running again reset it.
    Analysis().SetTimelineInteractable(false);
    Analysis().OnAnalysisClick();
    EXPECT_TRUE(TheGame().IsPaused());
    EXPECT_FALSE(AreHeadersUsable());
    // During a run the back action stops the analysis and lets the game go on, and the game screen
    // stays open.
    Screen().HandleBackAction();
    EXPECT_FALSE(TheGame().IsPaused());
    EXPECT_TRUE(AreHeadersUsable());

    Analyse();
    // A click after completion must not start or charge another run: the gold is still 1000.
    Analysis().OnAnalysisClick();
    EXPECT_EQ(Balance().Gold, 1000);
    EXPECT_FALSE(Get<Accounts::Stats>().HasFreeAnalysis());
    EXPECT_FALSE(Screen().State().Analysis.IsOffered);
    EXPECT_TRUE(AreHeadersUsable());
    EXPECT_FALSE(Screen().State().Analysis.IsTimelineInteractable) << "kept through the runs";

    Review().MoveToSpecificPosition(4);
    // Index 4 is g2g4, the move that allows the mate by d8h4.
    EXPECT_EQ(Screen().State().Analysis.Deviation, 1);
    Review().MoveToBeginning();
    EXPECT_EQ(Screen().State().Analysis.Deviation, 0);
    // Before the first move there is nothing to judge, so no best move is left over from the
    // position shown before.
    EXPECT_FALSE(TheGame().AnalysisMoves.BestMove);
}

TEST_F(ReviewTest, APaidAnalysisIsRefundedOnceWhenStoppedAndChargedAgain) {
    // With no free analysis left, a run costs 200 gold.
    Get<StatsStorage>().AvailableFreeGameAnalysisCount.Set(0);
    // One gold short, so the click opens the offer and starts nothing.
    SetBalance(*this, {199, 0});
    OpenReview(WhiteIsMated);
    Analysis().OnAnalysisClick();
    EXPECT_THAT(Offers(), ElementsAre("gold"));
    EXPECT_EQ(Analysis().State().Status, NOT_STARTED);

    SetBalance(*this, {200, 0});
    EXPECT_TRUE(Screen().State().Analysis.IsOffered);
    Analysis().OnAnalysisClick();
    EXPECT_EQ(Balance().Gold, 0);
    EXPECT_FALSE(Screen().State().Analysis.IsOffered);
    Analysis().StopGameAnalysis();
    // The second stop must not pay again: the balance returns to 200, not 400.
    Analysis().StopGameAnalysis();
    EXPECT_EQ(Balance().Gold, 200);
    EXPECT_TRUE(TheGame().IsPaused());
    EXPECT_FALSE(AreHeadersUsable()) << "until the refund's question is answered";
    Question().Accept();
    EXPECT_FALSE(TheGame().IsPaused());
    EXPECT_TRUE(AreHeadersUsable());
    EXPECT_FALSE(Screen().State().Analysis.IsOffered) << "the bar's offer stays hidden after a stop";

    // A refunded run does not count as bought, so the next one takes the 200 gold again.
    Analyse();
    EXPECT_EQ(Balance().Gold, 0);
}

// Another screen that opens during a run, such as a friend's game, ends it as the back key would, but asks
// nothing over that screen.
TEST_F(ReviewTest, APaidAnalysisCutShortByAnotherScreenIsRefundedWithoutAQuestion) {
    Get<StatsStorage>().AvailableFreeGameAnalysisCount.Set(0);
    SetBalance(*this, {200, 0});
    OpenReview(WhiteIsMated);
    Analysis().OnAnalysisClick();
    EXPECT_EQ(Balance().Gold, 0);
    Get<HomeContext>().OpenMenuHomeScreen();
    Window->FinishTransition();
    EXPECT_EQ(Scene(), ChessScreen::Home.Name);
    EXPECT_EQ(Balance().Gold, 200);
    // The refund was paid, but no question about it covers the new screen.
    EXPECT_FALSE(Ui().IsOverlayVisible());
}

TEST_F(ReviewTest, LeavingTheGameFreesTheHeadersThatARunOrItsRefundsQuestionHeld) {
    Get<StatsStorage>().AvailableFreeGameAnalysisCount.Set(0);
    // The first pass leaves while the analysis runs, the second after it was stopped and its
    // question is still open. Both must release the same hold.
    for (const bool isStopped : {false, true}) {
        SCOPED_TRACE(isStopped);
        OpenReview(WhiteIsMated);
        Analysis().OnAnalysisClick();
        if (isStopped) {
            Analysis().StopGameAnalysis();
            // The question has to be fully open before the screen is left, or the second pass
            // would not test what it is meant to.
            Window->FinishTransition();
            ASSERT_TRUE(Ui().IsOpen("SimplePopupView"));
        }
        EXPECT_FALSE(AreHeadersUsable());
        Get<HomeContext>().OpenMenuHomeScreen();
        Window->FinishTransition();
        EXPECT_TRUE(AreHeadersUsable());
    }
}

} // namespace
} // namespace Chess::Testing

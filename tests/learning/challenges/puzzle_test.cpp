/*
 * Plays puzzles from the field with gold and checks how an attempt ends and what it pays. A move
 * leads to a win, a loss or a further reply; a win then goes through the summary, or straight back
 * to the knight's board if the player leaves. Time moves only as the tests advance it, which lets
 * them act in the middle of a move, a transition or an ad. Much of the care goes into paying once,
 * however often a button is pressed and whatever comes in between.
 */
#include "learning/challenges/challenges_test.h"

#include "game/tutorial/tutorial_controller.h"
#include "learning/challenges/challenges_context.h"
#include "learning/challenges/dialogs/challenge_bonus_popup.h"
#include "learning/challenges/dialogs/challenge_summary_dialog.h"
#include "learning/challenges/progress/challenge_onboarding_storage.h"
#include "results/summary/summary_popup_view_model.h"
#include "shop_support/test_shop.h"
#include "ui/framework/home/home_context.h"

namespace Chess::Testing {
namespace {

using Results::SummaryPopupViewModel;

struct PuzzleScreen : ChallengesTest {
    SummaryPopupViewModel& Summary() { return Get<SummaryPopupViewModel>(); }
    bool IsSummaryOpen() { return Ui().IsOpen(SummaryPopupViewModel::Tag); }
    ChallegeStatus Status() { return Levels().Result.status; }

    // A failed ASSERT in a helper ends the helper, not the test that called it, so the test goes
    // on after the failure.
    void Win() {
        OpenPuzzle();
        Play("a1a8");
        Advance(SolveChallengeController::SummaryDelay);
        ASSERT_TRUE(IsSummaryOpen());
    }
    // Lets time pass in small steps until the engine has answered. The player may then take a hint
    // again, unless the reply has ended the game, which is why both are asked for.
    void AwaitReply() {
        const auto& game = *static_cast<Game::ChessGame*>(Puzzle().State().Game);
        ASSERT_TRUE(RunUntil([&] {
            Advance(20ms);
            return game.CanUseHint() || game.IsGameOver();
        }));
    }
    // One win on c3 turns the start balance of 1000 gold and 5 energy into 1050 and 4: 50 gold
    // gained, one energy paid for the attempt. The history must hold the knight's screen alone,
    // with no puzzle left beneath it.
    void ExpectFieldWonOnce() {
        WaitForKnight();
        Advance(1s);
        EXPECT_EQ(KnightSquare(), "c3");
        EXPECT_THAT(Progress().ClearIndexes, ElementsAre(GoldField));
        EXPECT_EQ(Balance(), (Amount{1050, 4}));
        EXPECT_EQ(TakeEvents().count("challenge_win"), 1);
        EXPECT_THAT(Get<ContextInternal>().History(), ElementsAre("ChallengesMiniGameContextState"));
    }
};

TEST_F(PuzzleScreen, TheGoalCountsDownAndTheLastReplyLoses) {
    // Neither side is close to mate, so both moves are used up. The first leaves one to go; after
    // the second, the loss comes with Black's reply.
    SetPuzzle("7k/p7/8/8/8/8/1P6/1R2K3 w - - 0 1", 2);
    OpenPuzzle();
    EXPECT_EQ(Puzzle().State().GoalText, "Checkmate in 2 moves");
    Play("b2b3");
    AwaitReply();
    EXPECT_EQ(Puzzle().State().GoalText, "Checkmate in 1 move");
    EXPECT_EQ(Status(), ChallegeStatus::PLAYING);
    Play("e1e2");
    AwaitReply();
    EXPECT_EQ(Status(), ChallegeStatus::LOST);
}

TEST_F(PuzzleScreen, AStartForgetsEarnedGoldAndTheScreenOffersGold) {
    Levels().Progress.EarnedReward = 50;
    OpenPuzzle();
    // Gold earned by an earlier attempt must not be carried into this one.
    EXPECT_EQ(Levels().Progress.EarnedReward, 0);

    auto& offer = Get<FakeOutOfCurrencyOffer>();
    Puzzle().ShowOutOfGoldPopup();
    EXPECT_THAT(offer.Opened, ElementsAre("gold"));
    EXPECT_TRUE(offer.ShowedRvButton);
    EXPECT_FALSE(offer.OnClose);
}

TEST_F(PuzzleScreen, AMateByEnPassantIsExplainedAndWins) {
    // The capture takes the pawn off d5 and so opens the diagonal from g2 to a8. The other bishop
    // guards a7, the king b7 and b8.
    SetPuzzle("k7/2K5/8/3pP3/8/8/6B1/6B1 w - d6 0 1", 1);
    OpenPuzzle();
    Play("e5d6");
    Advance(2s);
    auto& lesson = Get<Game::TutorialController>();
    EXPECT_EQ(lesson.State().MessageKey, "enpassant_tutorial_desc_step2");

    // The lesson stands before the result: the status and the summary are looked at once it has
    // been confirmed.
    lesson.PressOk();
    Advance(2s);
    EXPECT_FALSE(lesson.State().IsActive);
    EXPECT_EQ(Status(), ChallegeStatus::FINISHED);
    EXPECT_TRUE(IsSummaryOpen());
}

TEST_F(PuzzleScreen, TheFirstPuzzleTeachesTheGoalAndAFreeHintOnItsGoldenButton) {
    Get<ChallengeOnboardingStorage>().SetIsFirstChallenge(true);
    OpenPuzzle();
    Advance(SolveChallengeController::OnboardingDelay);
    auto& lesson = Get<Game::TutorialController>();
    EXPECT_EQ(lesson.State().MessageKey, "challenge_tutorial_desc_step2");
    EXPECT_THAT(lesson.State().TransparentAreas, ElementsAre("goalLine"));

    lesson.PressOk();
    Advance(2s);
    EXPECT_EQ(lesson.State().MessageKey, "challenge_tutorial_desc_step3");
    EXPECT_EQ(lesson.State().CopiedButton, "hintButton");
    // Qt writes the alpha first: ff, then the colour ffd247. Pressing the lifted button clears the
    // tint.
    EXPECT_EQ(lesson.State().CopiedButtonTextColor, "#ffffd247");

    lesson.PressCopiedButton();
    EXPECT_EQ(lesson.State().CopiedButtonTextColor, "");
    Advance(2s);
    EXPECT_FALSE(lesson.State().IsActive);
    EXPECT_TRUE(TakeEvents().contains("hint_tutorial_hint"));
    EXPECT_FALSE(Get<ChallengeOnboardingStorage>().IsFirstChallenge());
}

// The lesson is asked for a moment after the start; a screen left meanwhile, by its own button or by another
// screen's call, keeps it for the next attempt instead of spending it unseen under the cover.
TEST_F(PuzzleScreen, TheFirstPuzzlesLessonWaitsForAnAttemptThatStays) {
    Window->AddStandIn(ChessScreen::Settings.Name);
    Get<ChallengeOnboardingStorage>().SetIsFirstChallenge(true);
    OpenLevel();
    Tap("c3");
    // Up to the start of the attempt, and no further.
    ASSERT_TRUE(RunUntil([this] {
        // Steps of 10 ms, so that the wait does not run far into the delay before the lesson.
        Advance(10ms);
        return Scene() == ChessScreen::ChallengeSolve.Name;
    }));
    auto& lesson = Get<Game::TutorialController>();
    for (const auto& leave : std::initializer_list<std::function<void()>>{
             [this] { Puzzle().OpenSettings(); }, [this] { Get<HomeContext>().OpenSettingsScreen(); }}) {
        leave();
        // The transition has not been finished yet, so the lesson falls due while the screen is
        // being left.
        Advance(SolveChallengeController::OnboardingDelay);
        EXPECT_FALSE(lesson.State().IsActive);
        Window->FinishTransition();
        EXPECT_TRUE(Get<ChallengeOnboardingStorage>().IsFirstChallenge());
        Forget(Get<HomeContext>().Back());
        Window->FinishTransition();
        ASSERT_EQ(Scene(), ChessScreen::ChallengeSolve.Name);
    }
    EXPECT_FALSE(TakeEvents().contains("hint_tutorial_start"));
    // This time nobody leaves, so the delay runs out on the open screen, and only now is the first
    // puzzle used up.
    Advance(SolveChallengeController::OnboardingDelay);
    EXPECT_EQ(lesson.State().MessageKey, "challenge_tutorial_desc_step2");
    EXPECT_FALSE(Get<ChallengeOnboardingStorage>().IsFirstChallenge());
}

TEST_F(PuzzleScreen, AButtonLiftedInMagentaKeepsItsColours) {
    auto& lesson = Get<Game::TutorialController>();
    // Full magenta stands for no tint at all. The match is close: a green part of 0.01 already
    // counts as a colour of its own.
    lesson.AttachTutorialToTargetButton("undoButton", QColor::fromRgbF(1, 0, 1, 1), {});
    EXPECT_EQ(lesson.State().CopiedButtonTextColor, "");
    lesson.AttachTutorialToTargetButton("undoButton", QColor::fromRgbF(1, 0.01F, 1, 1), {});
    EXPECT_NE(lesson.State().CopiedButtonTextColor, "");
}

TEST_F(PuzzleScreen, AStalemateIsALossAndARetryIsPaidOnce) {
    OpenPuzzle();
    Play("a1g1");
    Advance(SolveChallengeController::SummaryDelay);
    ASSERT_TRUE(IsSummaryOpen());

    // Without energy the retry opens the offer, and the summary stays so that the player can try
    // again.
    SetBalance(*this, {0, 0});
    Summary().RequestNewGame();
    EXPECT_THAT(Get<FakeOutOfCurrencyOffer>().Opened, ElementsAre("energy"));
    EXPECT_TRUE(IsSummaryOpen());

    SetBalance(*this, {0, 2});
    MakeInterstitialDue(*this);
    // Two requests while an ad is due start one attempt, and the energy goes from 2 to 1.
    Summary().RequestNewGame();
    Summary().RequestNewGame();
    WatchAd(*this);
    Advance(2s);
    EXPECT_EQ(Balance(), (Amount{0, 1}));
    EXPECT_EQ(Status(), ChallegeStatus::PLAYING);
    Play("a1a8");
    EXPECT_EQ(Status(), ChallegeStatus::FINISHED);
}

TEST_F(PuzzleScreen, LeavingWhileTheMateIsInTheAirKeepsTheWin) {
    OpenPuzzle();
    // Bare taps, since Play would let the rook land. The win has to count although the screen is
    // left, twice over, before the landing.
    Tap("a1");
    Tap("a8");
    Puzzle().Back();
    Puzzle().Back();
    ExpectFieldWonOnce();
    EXPECT_FALSE(IsSummaryOpen());
}

TEST_F(PuzzleScreen, AWinOutlastsTheSettings) {
    Window->AddStandIn(ChessScreen::Settings.Name);
    Win();
    Puzzle().OpenSettings();
    Window->FinishTransition();
    Forget(Get<HomeContext>().Back());
    Window->FinishTransition();
    // Tiles count from a8, so 56 = 7 × 8 is a1: the board is back at the start of the puzzle with
    // the rook at home, while the win and its summary remain.
    EXPECT_TRUE(Board().HasPiece(56));
    ASSERT_TRUE(IsSummaryOpen());
    Summary().RequestNewGame();
    ExpectFieldWonOnce();
}

TEST_F(PuzzleScreen, AClaimWaitsForTheAdAndCannotBeRepeated) {
    Win();
    // The overlay gives a view of the board, and a tap on it brings the summary back.
    Summary().RequestOverlay();
    Window->FinishTransition();
    Tap("d4");
    Settle();
    ASSERT_TRUE(IsSummaryOpen());

    MakeInterstitialDue(*this);
    Summary().RequestNewGame();
    Summary().RequestNewGame();
    Window->FinishTransition();
    // After the claim the same tap must not reopen the summary, and the puzzle's screen stays
    // until the ad is over.
    Tap("d4");
    EXPECT_FALSE(IsSummaryOpen());
    EXPECT_EQ(Scene(), "ChallengeSolveView");
    WatchAd(*this);
    ExpectFieldWonOnce();
}

TEST_F(PuzzleScreen, AClaimEndsHoweverTheRateQuestionCloses) {
    Win();
    MakeRateQuestionDue(*this);
    Summary().RequestNewGame();
    Advance(2s);
    EXPECT_EQ(Scene(), "ChallengeSolveView");
    EXPECT_EQ(Ui().CurrentPopup(), "RateAppQuestionPopupView");
    // Closes the question without an answer; the claim waiting behind it must still go through.
    Ui().CloseAllPopups();
    Settle();
    ExpectFieldWonOnce();
}

TEST_F(PuzzleScreen, OnlyThreeValuesOfGoldArePaid) {
    // 60 is none of the amounts that are paid, so the win brings no gold at all, not the nearest
    // amount.
    Levels().Levels[0].mini_game.fields[GoldField].gold = 60;
    Win();
    Puzzle().Back();
    EXPECT_EQ(Balance().Gold, StartBalance.Gold);
}

TEST_F(PuzzleScreen, TheBonusDialogPausesTheGameAndReportsAWatchedVideo) {
    OpenPuzzle();
    Puzzle().ShowDialog(ChallengeBonusPopup::Tag);
    Settle();
    auto& dialog = Get<ChallengeBonusPopup>();
    EXPECT_EQ(dialog.State().BaseAmountText, "50");
    EXPECT_EQ(dialog.State().BonusAmountText, "+200");
    EXPECT_TRUE(dialog.State().IsRewardedVideoAvailable && !dialog.State().IsRewardedVideoLoading);
    // The mating move is ignored while the dialog is open. The same move wins further down, once
    // the dialog is hidden.
    Play("a1a8");
    EXPECT_EQ(Status(), ChallegeStatus::PLAYING);

    QObject::connect(&dialog, &ChallengeBonusPopup::OnBonusRewardClaimed,
                     [this] { Puzzle().HideDialog(ChallengeBonusPopup::Tag); });
    dialog.OnAdButtonPress();
    WatchAd(*this);
    EXPECT_FALSE(dialog.State().AreButtonsEnabled);
    Window->FinishTransition();
    Play("a1a8");
    EXPECT_EQ(Status(), ChallegeStatus::FINISHED);
}

TEST_F(PuzzleScreen, TheSummaryDialogNamesItsButtonByTheResult) {
    using enum Game::LabelType;
    for (const auto& [label, isRewarded, okText] :
         {std::tuple{LOSE, false, "Try again"}, {WIN, false, "Continue"}, {WIN, true, "Claim"}}) {
        // The button text set here is the same for all three rows, so the label and the reward
        // alone make the difference.
        Get<Game::GameEndStrings>() = {.GreenButtonText = "Claim", .Label = label};
        auto& dialog = Window->Start<ChallengeSummaryDialog>({}, ChallengeSummaryDialog::Tag);
        dialog.SetReward(isRewarded);
        dialog.OnEnable();
        EXPECT_EQ(dialog.State().OkText, okText);
        EXPECT_EQ(dialog.State().HasVictoryHeader, label == WIN);
        Window->Close<ChallengeSummaryDialog>(ChallengeSummaryDialog::Tag);
    }
}

} // namespace
} // namespace Chess::Testing

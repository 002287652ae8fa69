/*
 * Tests how the game screen ends, restarts and leaves a game: what happens to the saved record,
 * the energy, the player's side and the popups. Each case opens a record with OpenGame, acts
 * through the screen's controller or the result popup, then moves the clock and looks at what was
 * saved. Several actions are requested twice on purpose, to show that the second request neither
 * charges nor counts again.
 */
#include "core/config/app_config.h"
#include "core/config/debug_mode.h"
#include "cpu_game/console/chess_console.h"
#include "cpu_game/cpu_game_test.h"
#include "platform/sandbox/sandbox_review.h"
#include "shop/rate_app/rate_app_question_popup_view_model.h"
#include "ui/framework/navigation/loading_scene_animation.h"

namespace Chess::Testing {
namespace {

using GameScreenTest = CpuGameTest;

TEST_F(GameScreenTest, RestartNeedsEnergyButTakesNoneAndCountsAsALoss) {
    SetBalance(*this, {0, 0});
    OpenGame("e2e4");
    Screen().HandleSurrenderAction();
    Question().Accept();
    Window->FinishTransition();
    // Without energy the surrender turns into an offer, and the running game goes on undisturbed.
    EXPECT_THAT(Offers(), ElementsAre("energy"));
    EXPECT_TRUE(TheGame().IsCpuThinking());

    SetBalance(*this, {0, 1});
    Screen().HandleSurrenderAction();
    Question().Accept();
    // The comma expression moves the clock one second after each check that fails and still yields
    // false, so the wait ends when the cancellation is logged.
    ASSERT_TRUE(RunUntil([&] { return Logged("The engine's move was canceled") || (Advance(1s), false); }));
    Advance(2s);
    EXPECT_TRUE(IsResultShown());
    // The finished game keeps its moves for the result, while the saved record is cleared so that
    // it is not resumed.
    EXPECT_EQ(TheGame().GetLen(), "e2e4");
    EXPECT_EQ(Saved().Game.LEN, "");
    EXPECT_EQ(Balance().Energy, 1);
    EXPECT_EQ(Get<Accounts::Stats>().GetCpuBestLevelResult(1), CpuGameResult::LOST);
}

TEST_F(GameScreenTest, BackKeepsARunningGameAndAfterTheEndChangesSidesOnce) {
    OpenGame(BeforeWhiteMates);
    Screen().HandleBackAction();
    Window->FinishTransition();
    EXPECT_EQ(Saved().Game.LEN, BeforeWhiteMates);

    OpenGame(WhiteIsMated);
    Screen().HandleBackAction();
    // A second change of sides would bring White back, so Black below proves that the repeated
    // request did nothing.
    Screen().HandleBackAction();
    Advance(5s);
    EXPECT_EQ(Scene(), "HomeView");
    EXPECT_FALSE(IsResultShown());
    EXPECT_EQ(Saved().Game.LEN, "");
    EXPECT_EQ(Saved().GetPlayerColor(), PlayerColor::Black);
}

TEST_F(GameScreenTest, ReloadingClosesPopupsAndTheMenuDiscardsOnlyAFinishedGame) {
    OpenGame(WhiteIsMated);
    Advance(2s);
    // A second request while the cover fades in does not start the fade over.
    const auto& cover = Get<LoadingSceneAnimation>();
    Screen().NewGame();
    Advance(LoadingSceneAnimation::FadeDuration / 2);
    Screen().NewGame();
    // Both halves and 10 ms add up to just over one fade. Had the second request begun a new one,
    // the cover would still be there.
    Advance(LoadingSceneAnimation::FadeDuration / 2 + 10ms);
    EXPECT_FALSE(cover.IsCovering());
    Advance(5s);
    // The reload opens the same finished record, and its result does not pop up again.
    EXPECT_TRUE(TheGame().IsGameOver());
    EXPECT_FALSE(IsResultShown());
    Screen().OpenMenu();
    Window->FinishTransition();
    EXPECT_EQ(Saved().Game.LEN, "");

    OpenGame(BeforeWhiteMates);
    Screen().OpenMenu();
    Window->FinishTransition();
    EXPECT_EQ(Scene(), "HomeView");
    EXPECT_EQ(Saved().Game.LEN, BeforeWhiteMates);
}

TEST_F(GameScreenTest, OneEndingShowsOneAdAndOnePopupWhichThenReappearsAtOnce) {
    MakeInterstitialDue(*this);
    OpenGame(BeforeWhiteMates);
    Play("h5f7", 1s);
    // Asks for the result while the ending is still on its way to showing it by itself; this must
    // not add a second ad or popup.
    Screen().ShowResult();
    WatchAd(*this);
    Screen().ShowResult();
    EXPECT_FALSE(IsResultShown());
    Advance(1s);
    EXPECT_TRUE(IsResultShown());
    // One event, although the result was asked for several times.
    EXPECT_EQ(TakeEvents().filter("game_cpu_level_2").size(), 1);

    Result().RequestOverlay();
    Window->FinishTransition();
    EXPECT_FALSE(IsResultShown());
    // Once the result has been shown, it comes back without any time passing.
    Screen().ShowResult();
    EXPECT_TRUE(IsResultShown());
}

TEST_F(GameScreenTest, ARematchIsPaidOnceAndWaitsForTheRatingQuestion) {
    MakeRateQuestionDue(*this);
    SetBalance(*this, {0, 0});
    OpenGame(BeforeWhiteMates);
    Play("h5f7");
    Result().RequestNewGame();
    EXPECT_THAT(Offers(), ElementsAre("energy"));
    // A refused rematch must not move the player up to level 2 either.
    EXPECT_EQ(Saved().CPULevelValue(), 1);

    SetBalance(*this, {0, 2});
    // Two requests with energy for two games: 1 left means that one was charged.
    Result().RequestNewGame();
    Result().RequestNewGame();
    Advance(2s);
    EXPECT_EQ(Balance().Energy, 1);
    // The energy is already taken, but the new game waits until the rating question is closed.
    EXPECT_TRUE(TheGame().IsGameOver());

    Ui().ClosePopup(Shop::RateAppQuestionPopupViewModel::Tag);
    Advance(2s);
    EXPECT_EQ(TheGame().GetLen(), "");
    EXPECT_EQ(TheGame().CurrentAiLevel(), 2);
}

// A yes to the rating question keeps the rematch waiting on the store's sheet, and a screen opened meanwhile
// from elsewhere ends the game screen under it: the energy taken for a game that never opens comes back,
// once.
TEST_F(GameScreenTest, ARematchThatItsScreenOutlivesGivesTheEnergyBack) {
    MakeRateQuestionDue(*this);
    OpenGame(BeforeWhiteMates);
    Play("h5f7");
    // Noted before the rematch is charged, so the final check catches both a missing refund and a
    // double one.
    const int energy = Balance().Energy;
    Result().RequestNewGame();
    Window->FinishTransition();
    Get<Shop::RateAppQuestionPopupViewModel>().Confirm();
    Window->FinishTransition();
    ASSERT_TRUE(Get<SandboxReview>().IsOpen());
    EXPECT_EQ(Balance().Energy, energy - 1);

    Get<HomeContext>().OpenMenuHomeScreen();
    Window->FinishTransition();
    // Closing the sheet ends the rematch's wait, now that its screen is gone; it must neither open
    // a game nor refund again.
    Get<SandboxReview>().Close();
    Advance(2s);
    EXPECT_EQ(Scene(), ChessScreen::Home.Name);
    EXPECT_EQ(Balance().Energy, energy);
}

TEST_F(GameScreenTest, ADrawProposalComesBackUntilItIsAnsweredAndThenNeverAgain) {
    // The knights go out and back twice, so the starting position stands for the third time and a
    // draw can be claimed.
    OpenGame("g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8");
    // Closing the popup is no answer, so the proposal returns within a second.
    Ui().CloseAllPopups();
    Advance(1s);
    ASSERT_TRUE(Ui().IsOpen("SimplePopupView"));
    Question().Decline();

    // Coming back from the settings brings the game screen up again, the moment at which a
    // declined proposal could wrongly reappear.
    Screen().OpenSettings();
    Window->FinishTransition();
    Forget(Get<HomeContext>().Back());
    Window->FinishTransition();
    EXPECT_FALSE(Ui().IsOverlayVisible());
    EXPECT_TRUE(TheGame().IsInState<PlayerTurnGameState>());
}

TEST_F(GameScreenTest, TheConsoleIsForDevelopersAndCopiesTheGame) {
    // Debug mode stays on in both passes, which shows that development mode alone decides about
    // the button.
    Get<DebugMode>().IsEnabled = true;
    for (const bool isDevelopment : {false, true}) {
        Get<AppConfig>().IsDevelopmentMode = isDevelopment;
        OpenGame("e2e4 e7e5");
        EXPECT_EQ(Screen().State().IsConsoleButtonShown, isDevelopment);
    }
    Window->Start<ChessConsole>({}, ChessConsole::Tag).Inject();
    EXPECT_EQ(Fakes.Device.Clipboard, TheGame().InitialFen() + "\ne2e4 e7e5");
}

} // namespace
} // namespace Chess::Testing

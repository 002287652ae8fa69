/*
 * Plays games against the computer, from the setup to the summary, the review and the analysis.
 * The fixture starts the app in its constructor, and many tests then store a line of moves as an
 * unfinished game and resume it, which puts them one move or less from a mate, a draw or an en
 * passant. Since the computer answers in its own time, the tests wait for the ply count and the
 * state of the game before they move. Where costs matter, the balance is first set to an exact
 * sum, so that what is left shows what was charged.
 */
#include "account/wallet/wallet.h"
#include "core/config/app_config.h"
#include "core/config/debug_mode.h"
#include "core/player/storages.h"
#include "cpu_game/game_screen/game_controller.h"
#include "game/saved_game/game_preference_manager.h"
#include "game/skins/board_preferences.h"
#include "game/skins/skin_unlock_data_handler.h"
#include "game/tutorial/tutorial_storage.h"
#include "journey_support/journey.h"

#include <QQuickItem>
#include <gmock/gmock.h>

namespace Chess::Testing {
namespace {

using namespace Chess::Game;

// Six half-moves with White to play: h5f7 mates, as the bishop on c4 guards the queen.
constexpr auto BeforeWhiteMates = "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6";
// The last half-move mates, so a game resumed from this line is over at once and opens with its
// summary.
constexpr auto WhiteIsMated = "a2a3 a7a6 f2f3 e7e5 g2g4 d8h4";

struct CpuGameJourney : Journey {
    // The app already runs when a test body begins. What has to be known at the start, such as a
    // remote value, needs a Restart after it is set.
    CpuGameJourney() { Start(); }

    /// Opens the setup of a player who is past the first game, and has left these moves unfinished.
    void OpenSetup(const QString& len = {}) {
        Get<TutorialStorage>().TutorialFirstGameWithCpuStatus.Set(TutorialStatus::COMPLETED);
        auto& saved = Get<GamePreferenceManager>();
        // The reset comes before the moves are stored, as the other way round it could wipe them.
        // Without an argument no moves are left to resume, and play begins a new game.
        saved.SetNewGamePreferences();
        saved.Game.LEN = len;
        saved.SavePreferences();
        Tap("newGameButton");
        Wait("SelectNewGame");
    }
    void Play() {
        Tap("playButton");
        Wait("GameScene");
    }
    void Resume(const QString& len) {
        OpenSetup(len);
        Play();
    }
    // Asks the controller on each call, because a rematch or a restart puts another game in place.
    // A game has to be running, as the pointer is dereferenced.
    ClassicGame& TheGame() { return *Get<CpuGame::GameController>().CurrentGame(); }
    // The count alone is not enough: the last move may be made while the player's turn has not
    // begun. As White, the player is on turn after 0, 2 and 4 half-moves; as Black, after 1 and 3.
    void WaitForTurnAfter(int plies) {
        WaitUntil(
            [&] { return TheGame().PlyCount() == plies && TheGame().IsInState<PlayerTurnGameState>(); });
    }
    QString WaitForHint() {
        // The best move has to be worked out first and is empty until then.
        WaitUntil([&] { return TheGame().CurrentPlayer().BestMove().has_value(); }, "the hint");
        return QString::fromStdString(TheGame().CurrentPlayer().BestMove()->ToString());
    }
    void Resign() {
        Tap("hamburgerButton");
        // Replaying a running game gives it up, which has to be confirmed and leads to the
        // summary.
        Tap("replayButton");
        Tap("acceptButton");
        Wait("SummaryPopupView/newGameButton");
    }
    Accounts::Amount Balance() { return Get<Accounts::Wallet>().Balance(); }
    void SetBalance(Accounts::Amount balance) {
        Get<Accounts::Wallet>()
            .CreateTransaction({balance.Gold - Balance().Gold, balance.Energy - Balance().Energy}, true)
            .Commit();
    }
};

TEST_F(CpuGameJourney, TheFirstGameStartsAtOnceForNothingAndIsGuided) {
    const Accounts::Amount before = Balance();
    Tap("newGameButton");
    Wait("GameScene");
    EXPECT_EQ(TheGame().CurrentAiLevel(), 1);

    // In the first three turns the hint comes unasked and the hand points the way. Following it
    // leads from 0 over 2 and 4 to 6 half-moves.
    for (int turn = 0; turn < 3; ++turn) {
        WaitForTurnAfter(2 * turn);
        const QString hint = WaitForHint();
        Wait("tutorialHand");
        if (turn == 1) {
            Advance(900ms);
            Screenshot("game_first");
        }
        Move(hint);
    }
    WaitForTurnAfter(6);
    Wait("hintButton/tutorialHand");
    // From the fourth turn on there is no hint until the player taps the button, to which the hand
    // now points.
    EXPECT_FALSE(TheGame().CurrentPlayer().BestMove());
    Tap("hintButton");
    WaitForHint();
    Tap("undoButton");
    // The undo takes back the player's last move together with the computer's answer, hence 4
    // after 6.
    WaitForTurnAfter(4);
    // The game, its hints and the undo have cost nothing.
    EXPECT_EQ(Balance(), before);

    // The back key leaves the game alone; the screen's own back button leads out.
    Back();
    Advance(1s);
    EXPECT_TRUE(CanTap("GameScene/backButton"));
    Tap("GameScene/backButton");
    Tap("newGameButton");
    WaitForText("playButton", "Resume");
}

TEST_F(CpuGameJourney, PlayCostsEnergyAndAGameThatWasKilledResumesWithoutAny) {
    // Energy for a single game. It is used up below, so the resume after the restart shows that
    // going on costs nothing.
    SetBalance({0, 1});
    OpenSetup();
    Screenshot("setup");
    Tap("level_2");
    WaitForText("bestResultText", "Locked");
    EXPECT_FALSE(CanTap("playButton"));
    Screenshot("setup_locked");
    Tap("levelPager/prevButton");
    Tap("playBlack");
    Play();
    EXPECT_EQ(Balance().Energy, 0);
    // The player has Black, so the computer opens. The move g8f6 is legal after every first move
    // of White.
    WaitForTurnAfter(1);
    Move("g8f6");
    WaitForTurnAfter(3);
    Screenshot("game_black");
    const QString len = TheGame().GetLen();

    Restart();
    Tap("newGameButton");
    WaitForText("playButton", "Resume");
    // The side was chosen when the game began and can no longer be changed.
    EXPECT_FALSE(CanTap("playWhite"));
    Screenshot("setup_resume");
    Play();
    EXPECT_EQ(TheGame().GetLen(), len);
    EXPECT_EQ(TheGame().GetPlayerColor(), PlayerColor::Black);
}

TEST_F(CpuGameJourney, AWinOpensTheNextLevelAndRematchesLeaveOneStepBack) {
    SetBalance({0, 5});
    Resume(BeforeWhiteMates);
    Move("h5f7");
    Wait("padlock");
    Wait("levelUnlocked");
    Screenshot("game_won");
    Tap("SummaryPopupView/newGameButton");
    WaitForText("opponentSeat", "Level 2");
    // Resuming was free and the new game took one of the five. The two rematches below bring the 4
    // down to 2.
    EXPECT_EQ(Balance().Energy, 4);
    Tap("hamburgerButton");
    Screenshot("game_menu");
    Tap("hamburgerButton");

    for (int rematch = 0; rematch < 2; ++rematch) {
        Resign();
        EXPECT_FALSE(Text("reasonText").isEmpty());
        Tap("SummaryPopupView/newGameButton");
        Wait("hintButton");
    }
    EXPECT_EQ(Balance().Energy, 2);
    // Three games have followed one another, yet one step back leads to the setup, and the next to
    // the home screen.
    Tap("backButton");
    Wait("SelectNewGame");
    WaitForText("cpuLevelText", "2");
    Screenshot("setup_level_2");
    Back();
    Wait("HomeView");
}

TEST_F(CpuGameJourney, TheSettingsLeadBackToTheSamePosition) {
    Resume(BeforeWhiteMates);
    Tap("hamburgerButton");
    Tap("settingsButton");
    Tap("SettingsView/backButton");
    Wait("GameScene");
    Wait("goldHeader");
    EXPECT_EQ(TheGame().GetLen(), BeforeWhiteMates);
}

TEST_F(CpuGameJourney, TheBannerKeepsClearOfTheButtonsAndAWinAsksForARating) {
    ConsentsToAds = true;
    Remote["rate_app_first_time_interval"] = 1;
    // Consent and interval were set after the constructor had started the app, so it starts again
    // to take them in, an hour later.
    Restart(1h);
    Get<StatsStorage>().GamesPlayedForAds.Set(10);
    Resume(BeforeWhiteMates);
    Wait("bannerAd");
    const QQuickItem& hint = Item("hintButton");
    // In scene coordinates y grows downwards, so the button's lower edge must not exceed the
    // banner's upper one.
    EXPECT_LE(hint.mapToScene({0, hint.height()}).y(), Item("bannerAd").mapToScene({}).y());
    Screenshot("game_banner");
    const QPointF board = Item("square_a1").mapToScene({});

    Move("h5f7");
    Tap("SummaryPopupView/closeButton");
    Tap("denyButton");
    Tap("moveBackButton");
    EXPECT_FALSE(IsShown("bannerAd"));
    // The banner has gone, but the board must not have moved into the room it leaves.
    EXPECT_EQ(Item("square_a1").mapToScene({}), board);
}

TEST_F(CpuGameJourney, ARepetitionIsProposedAndItsDrawShowsTheReason) {
    // Both knights go out and home twice. The starting position thus stands on the board at the
    // start, after 4 and after 8 half-moves, which makes three times.
    Resume("g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8");
    WaitForText("descriptionText", "three times");
    Screenshot("game_draw_proposal");
    Tap("acceptButton");
    WaitForText("reasonText", Get<GameEndStrings>().TextReason);
    Wait("SummaryPopupView/newGameButton");
    Screenshot("cpu_draw");
    EXPECT_EQ(Get<GameEndStrings>().Label, LabelType::DRAW);
}

TEST_F(CpuGameJourney, AGameIsReviewedAndPlayedOnFromItsThirdHalfMove) {
    Resume(WhiteIsMated);
    Tap("SummaryPopupView/closeButton");
    WaitForText("turnIndicator", "6/6");
    // Six steps lead from 6/6 back to the start, and six more to the end again. At either end the
    // button used must go dead.
    for (const char* button : {"moveBackButton", "moveForwardButton"}) {
        for (int ply = 0; ply < 6; ++ply) {
            Tap(button);
        }
        WaitUntil([&] { return !CanTap(button); }, "the end of the game");
    }
    WaitForText("turnIndicator", "6/6");
    Tap("moveToBeginningButton");
    for (int ply = 0; ply < 3; ++ply) {
        Tap("moveForwardButton");
    }
    WaitForText("turnIndicator", "3/6");
    Screenshot("game_review");

    Tap("playFromMomentButton");
    Tap("acceptButton");
    WaitForText("playButton", "Resume");
    Play();
    // After three half-moves Black is to play, so the computer moves first and the player's turn
    // comes at 4.
    WaitForTurnAfter(4);
    EXPECT_TRUE(TheGame().GetLen().startsWith("a2a3 a7a6 f2f3"));
}

TEST_F(CpuGameJourney, TheAnalysisShowsTheBetterMoveForABlunderAndIsFreeOnlyOnce) {
    const int gold = Balance().Gold;
    Resume(WhiteIsMated);
    // While it is free, the bar's offer shows the price without its coin.
    WaitForText("gameAnalysisButton/goldPrice", "200");
    EXPECT_FALSE(IsShown("gameAnalysisButton/goldPrice/icon"));
    Tap("SummaryPopupView/analysisButton");
    WaitForText("turnIndicator", "0/6");
    // The first analysis is free: the gold is what it was before.
    EXPECT_EQ(Balance().Gold, gold);
    Wait("moveForwardButton/tutorialHand");

    Tap("timelineEvent4");
    WaitForText("checkmateInMovesText", "Mate in 1 move");
    EXPECT_TRUE(IsShown("boardBestMoveIndicator"));
    EXPECT_TRUE(IsShown("boardSecondArrow"));
    // The jump's pieces pop up one after another for more than a second.
    Advance(1s);
    Screenshot("game_analysis");
    Tap("moveBackButton");
    WaitGone("checkmateInMovesText");
    // The controller is reached as a general object. The cast gives null for another type, so the
    // game screen has to be open with its analysis in place.
    auto& analysis = *qobject_cast<CpuGame::GameAnalysisController*>(
        Get<CpuGame::GameController>().State().AnalysisController);
    analysis.SetTimelineInteractable(false);
    WaitUntil([&] { return !CanTap("timelineEvent4") && !CanTap("timelineSlider"); },
              "a timeline to look at");
    // The locked timeline stays in view and merely takes no taps.
    EXPECT_TRUE(IsShown("timelineEvent4"));
    analysis.SetTimelineInteractable(true);
    WaitUntil([&] { return CanTap("timelineEvent4"); }, "a timeline to tap again");

    Restart();
    SetBalance({250, 0});
    Tap("newGameButton");
    Play();
    WaitForText("gameAnalysisButton/goldPrice", "200");
    EXPECT_TRUE(IsShown("gameAnalysisButton/goldPrice/icon"));
    Tap("gameAnalysisButton");
    Wait("analysisTimeline");
    // The second analysis costs its price: 250 less 200.
    EXPECT_EQ(Balance().Gold, 50);
}

// The headers wait through the run and its question, and lead to the shop once the question is answered.
TEST_F(CpuGameJourney, AStoppedPaidAnalysisGivesTheGoldBackAndThenTheHeaders) {
    // Uses up the free analysis, so that the one below has to be paid for.
    Get<StatsStorage>().AvailableFreeGameAnalysisCount.Set(0);
    Resume(WhiteIsMated);
    Restart();
    SetBalance({250, 0});
    Tap("newGameButton");
    Play();
    Wait("gameAnalysisButton");
    // A tap on the stop button would come after so short a run has ended.
    auto& analysis = *qobject_cast<CpuGame::GameAnalysisController*>(
        Get<CpuGame::GameController>().State().AnalysisController);
    analysis.OnAnalysisClick();
    EXPECT_TRUE(analysis.IsRunning());
    EXPECT_FALSE(CanTap("goldHeader"));
    analysis.StopGameAnalysis();
    Wait("SimplePopupView/acceptButton");
    // The gold is back before the question is answered, while the headers stay locked until then.
    EXPECT_EQ(Balance().Gold, 250);
    EXPECT_FALSE(CanTap("goldHeader"));
    Tap("SimplePopupView/acceptButton");
    WaitGone("SimplePopupView");
    ExpectCurrencyHeadersFree();
    Screenshot("analysis_stopped");
    Tap("goldHeader");
    Wait("ShopPopupView");
}

TEST_F(CpuGameJourney, EnPassantIsExplainedAndTheFirstLostPieceCanBeTakenBackForNothing) {
    SetBalance({0, 1});
    // Black's d7d5 has just passed the pawn on e5, so e5d6 takes it en passant.
    Resume("e2e4 a7a6 e4e5 d7d5");
    Move("e5d6");
    WaitUntil([&] { return TheGame().IsCpuThinking(); });
    EXPECT_THAT(Text("tutorialText").toStdString(), testing::HasSubstr("en passant"));
    // The test moves for the computer while it thinks, which fixes the line. A square counts as
    // eight times its row plus its column, both from zero: 48 + 7 is h7 and 40 + 7 is h6.
    TheGame().PlayMove(MoveObject(48 + 7, 40 + 7));
    Screenshot("tutorial_en_passant");
    Tap("tutorialOkButton");

    Move("a2a3");
    WaitUntil([&] { return TheGame().IsCpuThinking(); });
    // From c7 to d6, which takes White's pawn and brings up the offer to take the move back.
    TheGame().PlayMove(MoveObject(48 + 2, 40 + 3));
    WaitForText("tutorialText", "lost a piece");
    Screenshot("tutorial_undo_1");
    Tap("tutorialOkButton");
    Wait("tutorialArrow");
    Screenshot("tutorial_undo_2");
    Tap("tutorialButton");
    // Eight half-moves have been played, and the free undo takes back two. The pawn stands on d6
    // again, so d6c7 can follow as the seventh.
    WaitForTurnAfter(6);
    WaitUntil([&] { return Get<PrefsStorage>().WasTutorialUndoSeen.Value(); });
    Move("d6c7");
    WaitUntil([&] { return TheGame().PlyCount() == 7; });
}

TEST_F(CpuGameJourney, ASkinIsTriedForOneGameAndTheSetupSurvivesAFailedPurchase) {
    SetBalance({0, 1});
    OpenSetup();
    // Three pages on lies the skin with the id 4, which the player does not own.
    for (int page = 0; page < 3; ++page) {
        Tap("skinsPager/nextButton");
    }
    EXPECT_TRUE(Get<PrefsStorage>().SkinPickerArrowsFirstUsed.Value());
    Tap("playButton");
    // With no gold the purchase ends in an offer. Closing it leaves the setup as it was, and
    // playing asks about the skin again.
    Tap("SkinPreviewDialogView/buyButton");
    Tap("SpecialOfferPopupView/closeButton");

    Tap("playButton");
    Tap("tryButton");
    Wait("GameScene");
    EXPECT_EQ(TheGame().Board().GetSkin().SkinId, 4);
    Advance(1s);
    Screenshot("game_tried_skin");
    Tap("GameScene/backButton");
    Wait("SelectNewGame");
    // Leaving the game ends the trial.
    EXPECT_NE(Get<PurchaseStorage>().PurchasesCurrentlyTriedSkinId.Value(), 4);
}

TEST_F(CpuGameJourney, AGameKilledDuringATrialResumesWithTheOwnedSkinTheSetupShows) {
    SetBalance({0, 1});
    OpenSetup();
    for (int page = 0; page < 3; ++page) {
        Tap("skinsPager/nextButton");
    }
    Tap("playButton");
    Tap("tryButton");
    Wait("GameScene");
    WaitForTurnAfter(0);
    // A move has to be made before the restart, so that there is an unfinished game to resume.
    Move("e2e4");
    WaitForTurnAfter(2);

    Restart();
    Tap("newGameButton");
    WaitForText("playButton", "Resume");
    // The trial does not outlive the restart, but the game does: its two half-moves are there,
    // drawn with the player's own skin.
    EXPECT_EQ(Get<PurchaseStorage>().PurchasesCurrentlyTriedSkinId.Value(), SkinUnlockDataHandler::NoSkin);
    Play();
    EXPECT_EQ(TheGame().GetLen().split(' ').size(), 2);
    EXPECT_EQ(TheGame().Board().GetSkin().SkinId, Get<BoardPreferences>().CurrSkin().SkinId);
    EXPECT_NE(TheGame().Board().GetSkin().SkinId, 4);
}

// Uses Journey itself, because CpuGameJourney starts the app in its constructor, before the test
// could set ReplaceServices.
TEST_F(Journey, InDevelopmentModeTheConsoleOpensOverTheBoard) {
    ReplaceServices = [](Services& services) { services.Get<AppConfig>().IsDevelopmentMode = true; };
    Start();
    Get<DebugMode>().IsEnabled = true;
    Tap("newGameButton");
    Wait("GameScene");
    Tap("consoleButton");
    Wait("consoleText");
    Screenshot("game_console");
}

} // namespace
} // namespace Chess::Testing

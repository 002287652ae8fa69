/*
 * Plays scripted moves in a game against the computer and watches when a lesson takes over the
 * screen, pauses the game and lets it go again. The overlay's state tells which lesson is showing,
 * while stored flags decide whether it may show at all. Time is advanced by hand, so the moments
 * at which the guiding hand appears can be checked to the millisecond.
 */
#include "cpu_game/cpu_game_test.h"

namespace Chess::Testing {
namespace {

struct TutorialsTest : CpuGameTest {
    TutorialController& Overlay() { return Get<TutorialController>(); }
    // Returned by reference, because the tests set the stored status through it as well as read
    // it.
    auto& FirstGameStatus() { return Get<TutorialStorage>().TutorialFirstGameWithCpuStatus; }
};

TEST_F(TutorialsTest, TheUndoLessonIsAbandonedWhenTheCaptureMates) {
    Saved().SetPlayerColor(PlayerColor::Black);
    OpenGame(BeforeWhiteMates);
    TakeEvents();
    // A capture that would otherwise call for the lesson. As it also ends the game, the result
    // takes precedence: nothing stays paused and the lesson is not marked as seen.
    Play("h5f7");
    EXPECT_TRUE(IsResultShown());
    EXPECT_FALSE(Overlay().State().IsActive);
    EXPECT_FALSE(TheGame().IsPaused());
    EXPECT_FALSE(Get<PrefsStorage>().WasTutorialUndoSeen.Value());
}

TEST_F(TutorialsTest, OnlyTheEnginesCaptureStartsTheUndoLessonAndSkippingResumesTheGame) {
    OpenGame("e2e4 d7d5");
    // Less than the engine's shortest turn, so that the test makes the engine's capture.
    Play("e4d5", 500ms);
    // White's own capture on d5 starts nothing; the reply that takes back on d5 does.
    EXPECT_FALSE(Overlay().State().IsActive);
    Play("d8d5");
    EXPECT_EQ(Overlay().State().MessageKey, "undo_tutorial_desc_step1");
    EXPECT_TRUE(TheGame().IsPaused());
    Overlay().Skip();
    EXPECT_FALSE(TheGame().IsPaused());
}

TEST_F(TutorialsTest, EnPassantIsExplainedOnceAndNotInTheGuidedGame) {
    const auto showsLesson = [&] {
        // White's a-pawn moves only pass the turn while Black's pawn walks to e4. After d2d4 it
        // captures by landing on d3, the square that the overlay later leaves uncovered.
        OpenGame("a2a3 e7e5 a3a4 e5e4 d2d4");
        Play("e4d3");
        return Overlay().State().MessageKey == "enpassant_tutorial_desc_step1";
    };
    // During the guided game the lesson is held back without being used up, since the next call
    // still shows it.
    FirstGameStatus().Set(TutorialStatus::STARTED);
    EXPECT_FALSE(showsLesson());

    FirstGameStatus().Set(TutorialStatus::COMPLETED);
    EXPECT_TRUE(showsLesson());
    EXPECT_THAT(Overlay().State().TransparentAreas, ElementsAre("square_d3"));
    EXPECT_EQ(Overlay().State().Panel.OffsetY, 1);
    Overlay().PressOk();
    Advance(1s);
    EXPECT_FALSE(TheGame().IsPaused());
    EXPECT_THAT(TakeEvents(), Contains("enpassant_tutorial_seen"));
    // A fresh game with the same moves: pressing OK has marked the lesson as seen, so it stays
    // away.
    EXPECT_FALSE(showsLesson());
}

TEST_F(TutorialsTest, TheGuidedGameShowsItsHintByHandAndIsCompletedByAnyResult) {
    FirstGameStatus().Set(TutorialStatus::NOT_STARTED);
    Get<NewGameLauncher>().OpenNewGame();
    Window->FinishTransition();
    EXPECT_FALSE(Screen().State().IsSettingsInteractable);
    // The hint exists only once a best move has been found, so the waits below count from that
    // moment.
    ASSERT_TRUE(RunUntil([&] { return TheGame().CurrentPlayer().BestMove().has_value(); }));
    const MoveObject hint = *TheGame().CurrentPlayer().BestMove();
    EXPECT_TRUE(TheGame().Board().PieceAt(hint.firstSquare)->IsPulsing());
    // The waits add up: nothing at 4.499 s, the hint's first square at 4.5 s, its second at 6 s,
    // and the first again at 10.5 s.
    for (const auto& [wait, tile] : {std::pair(4499ms, NoTile),
                                     {1ms, hint.firstSquare},
                                     {1500ms, hint.secondSquare},
                                     {4500ms, hint.firstSquare}}) {
        Advance(wait);
        EXPECT_EQ(Screen().State().FirstGame.HandTile, tile);
    }

    TheGame().LoseGameAction({});
    // Longer than the 4.5 s between showings, so a hand that kept running after the loss would be
    // noticed.
    Advance(10s);
    EXPECT_EQ(Screen().State().FirstGame.HandTile, NoTile);
    EXPECT_EQ(FirstGameStatus().Value(), TutorialStatus::COMPLETED);
    EXPECT_THAT(TakeEvents().filter("first_game_cpu"), ElementsAre("first_game_cpu_tutorial_game_started",
                                                                   "first_game_cpu_tutorial_game_completed"));
}

} // namespace
} // namespace Chess::Testing

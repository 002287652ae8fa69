/*
 * Sets up the challenges with small levels and a known puzzle, and gives tests the moves to play
 * them. OpenLevel leads to the knight's board, OpenPuzzle goes on from there to the puzzle, and
 * Tap, Jump and Play act on whichever of the two boards is current.
 */
#include "learning/challenges/challenges_test.h"

#include "game/module.h"
#include "learning/challenges/challenges_context.h"
#include "learning/challenges/challenges_module.h"
#include "learning/challenges/progress/challenge_onboarding_storage.h"
#include "results/module.h"
#include "shop_support/test_shop.h"
#include "ui/framework/navigation/scene_manager.h"

namespace Chess::Testing {

ChallengesTest::ChallengesTest() {
    for (const auto registration :
         {RegisterTestPlayerData, Game::RegisterGame, Game::RegisterPaidActions, RegisterTestShop,
          Results::RegisterResults, Results::RegisterSummaryDialogs, RegisterChallenges}) {
        Use(registration);
    }
    SetRemote("cpu_challenge_level", 1);
    SetPuzzle(MateInOne, 1);
    StartShop(*this);
    SetBalance(*this, StartBalance);
    Get<ChallengeOnboardingStorage>().SetIsFirstKnightMove(false);
    Get<ChallengeOnboardingStorage>().SetIsFirstChallenge(false);
    UseSmallLevels();
}

void ChallengesTest::UseSmallLevels() {
    for (int id = 1; id <= 3; ++id) {
        Level& level = Levels().Levels.emplace_back(Level{.id = id});
        level.mini_game.fields.assign(16, {.challenge_id = "puzzle"});
        level.mini_game.fields[GoldField].gold = 50;
    }
    // Progress is filled in once the levels are in the list, so that it covers them.
    Levels().FillProgress();
}

void ChallengesTest::SetPuzzle(const QString& fen, int moves, const QString& id) {
    // Replaces the whole list, so one puzzle is on offer at a time.
    SetRemote("challenges_fens", Json{{"challenges", {Challenge{id, fen, moves, 0}}}});
}

QString ChallengesTest::Scene() {
    return Get<SceneManager>().ActiveScene();
}

Game::BoardModel& ChallengesTest::Board() {
    // An initialized puzzle takes precedence over the knight's board, so the same Tap serves both
    // screens.
    return *static_cast<Game::BoardModel*>(Puzzle().IsInitialized() ? Puzzle().State().Board
                                                                    : Knight().State().Board);
}

QString ChallengesTest::KnightSquare() {
    for (int field = 0; field < Board().TileCount(); ++field) {
        if (Board().HasPiece(field)) {
            return Board().TileName(field);
        }
    }
    // Reached when no tile holds a piece, as while the knight is between two squares.
    return "in the air";
}

void ChallengesTest::OpenLevel() {
    Get<ChallengesContext>();
    Levels().OpenLevel(Levels().Levels.front());
    WaitForKnight();
}

void ChallengesTest::WaitForKnight() {
    // The active scene is checked next, so the transition has to be finished first.
    Window->FinishTransition();
    ASSERT_EQ(Scene(), ChessScreen::ChallengesMiniGame.Name);
    ASSERT_TRUE(RunUntil([this] { return !Knight().State().IsLoading; }));
}

void ChallengesTest::Tap(const QString& square) {
    for (int tile = 0; tile < Board().TileCount(); ++tile) {
        // A name that matches no tile taps nothing and reports nothing.
        if (Board().TileName(tile) == square) {
            Board().Input()->Press(Board().GetTilePosition(tile));
            Board().Input()->Release(Board().GetTilePosition(tile));
        }
    }
}

void ChallengesTest::Jump(const QString& square) {
    Tap(square);
    Advance(2s);
}

void ChallengesTest::OpenPuzzle() {
    OpenLevel();
    Jump("c3");
    ASSERT_EQ(Scene(), ChessScreen::ChallengeSolve.Name);
    // Drops the events of the way here, so a test sees only what its puzzle causes.
    TakeEvents();
}

void ChallengesTest::Play(const QString& move) {
    // A move is two squares in a row: "e2e4" taps e2, then e4. The flight is finished at once, so
    // the board can be checked right after.
    Tap(move.left(2));
    Tap(move.right(2));
    Board().FinishFlights();
}

} // namespace Chess::Testing

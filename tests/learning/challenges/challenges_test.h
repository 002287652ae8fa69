#pragma once

#include "account/wallet/wallet.h"
#include "account_support/player_data.h"
#include "learning/challenges/knight_game/mini_game_controller.h"
#include "learning/challenges/progress/challenge_levels.h"
#include "learning/challenges/puzzle/solve_challenge_controller.h"
#include "ui_support/screen_test.h"

namespace Chess::Testing {

using namespace Chess::Learning;
using Accounts::Amount;
using testing::ElementsAre;
using testing::IsEmpty;

/// Three levels of 4 × 4 fields, for a player who has seen the tutorials. The knight starts on a4, from where
/// it reaches 50 gold on c3 and nothing on b2. Every field holds the same puzzle.
struct ChallengesTest : ScreenTest {
    static constexpr Amount StartBalance{1000, 5};
    static constexpr int GoldField = 6;
    /// Ra8 mates; Rg1 stalemates.
    static constexpr auto MateInOne = "7k/5K1p/7P/8/8/8/8/R7 w - - 0 1";

    ChallengesTest();

    ChallengeLevelsSO& Levels() { return Get<ChallengeLevelsSO>(); }
    LevelProgress& Progress(int level = 0) { return Levels().Progress.levelProgresses.at(level); }
    MiniGameController& Knight() { return Get<MiniGameController>(); }
    SolveChallengeController& Puzzle() { return Get<SolveChallengeController>(); }
    Amount Balance() { return Get<Accounts::Wallet>().Balance(); }
    QString Scene();
    /// Of the screen that is open.
    Game::BoardModel& Board();
    QString KnightSquare();

    void UseSmallLevels();
    void SetPuzzle(const QString& fen, int moves, const QString& id = "puzzle");
    void OpenLevel();
    /// Lets the transition and the loading of the knight's screen end.
    void WaitForKnight();
    void Tap(const QString& square);
    /// Taps the square, and lets the knight land and whatever follows begin.
    void Jump(const QString& square);
    /// Opens the level, and the puzzle of the field with gold.
    void OpenPuzzle();
    /// Taps the move's squares, and lets the piece land but no more time pass.
    void Play(const QString& move);
};

} // namespace Chess::Testing

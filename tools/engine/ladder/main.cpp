// Plays each level against a weaker one and prints the scores; fails when a level doesn't come out ahead.

#include "../game_levels.h"

#include "engine/facade/action_list_builder.h"
#include "engine/rules/arbiter.h"
#include "engine/search/driver.h"

#include <ctime>
#include <iostream>

namespace {

using namespace Engine;

/// Processor time, so that a busy machine doesn't weaken the levels that think for a fixed time.
std::chrono::milliseconds ReadProcessorClock() {
    // `std::clock` counts CLOCKS_PER_SEC units a second, a million on POSIX, so 2,500,000 of them
    // divided by 1000 give 2500 ms.
    return std::chrono::milliseconds(std::clock() / (CLOCKS_PER_SEC / 1000));
}

// Counted from the side of the stronger level.
struct Tally {
    int wins = 0;
    int draws = 0;
    int losses = 0;
};

/// The winner's colour, or `Color::None`. Every draw that can be claimed is.
int PlayGame(std::array<Driver*, 2> engines, std::array<int, 2> levels) {
    Toolbox game;
    game.SetPosition(StartFen, "");
    for (Driver* engine : engines) {
        // The drivers serve a whole match, so each has to be told that another game begins.
        engine->OnNewGame();
    }
    while (Arbiter::GetOutcome(game.board) == Arbiter::Outcome::Undecided &&
           game.GetDistanceFromStart() < ActionListBuilder::MoveLimit) {
        const int side = game.board.GetSideToMove();
        // Both arrays are indexed by colour. The engine is handed only the board, so the length of
        // the game so far is told to it separately.
        engines[side]->SetDepthFromStart(game.GetDistanceFromStart());
        game.ReplayMove(MoveDecoder::MoveToString(engines[side]->GetBestMove(game.board, levels[side])));
    }
    // The side to move is the one that is mated. A game cut off by the move limit counts as a
    // draw.
    return Arbiter::IsCheckmate(game.board) ? Color::Other(game.board.GetSideToMove()) : Color::None;
}

Tally PlayMatch(std::string_view strengths, int level, int weakerLevel, int games) {
    Driver stronger({.clock = ReadProcessorClock, .seed = 1});
    Driver weaker({.clock = ReadProcessorClock, .seed = 2});
    // Both sides play by the same table, so only the level number sets them apart.
    stronger.levels.SetStrengthByString(strengths);
    weaker.levels.SetStrengthByString(strengths);

    Tally tally;
    for (int game = 0; game < games; ++game) {
        // The stronger level swaps colours after each game. The numbers of games are even, so 100
        // games give it 50 with each colour.
        const int color = game % 2;
        const int winner = color == Color::White ? PlayGame({&stronger, &weaker}, {level, weakerLevel})
                                                 : PlayGame({&weaker, &stronger}, {weakerLevel, level});
        // Draws are picked out first, since `Color::None` differs from `color` and would otherwise
        // count as a loss.
        ++(winner == Color::None ? tally.draws : winner == color ? tally.wins : tally.losses);
    }
    return tally;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string_view table = argc == 2 ? argv[1] : "";
    if (table != "game" && table != "default") {
        std::cerr << "usage: engine-ladder game|default    (the table of ratings to play with)\n";
        return 2;
    }

    bool isInOrder = true;
    for (int level = 2; level <= 10; ++level) {
        // Levels 2 and 3 both meet level 1; from there the gap is two, up to 10 against 8.
        const int weakerLevel = std::max(1, level - 2);
        const int games = level <= 8 ? 100 : level == 9 ? 10 : 4;
        const Tally tally = PlayMatch(table == "game" ? GameLevelStrength : Levels::defaultLevelString, level,
                                      weakerLevel, games);
        std::cout << "level " << level << " against " << weakerLevel << ": +" << tally.wins << " ="
                  << tally.draws << " -" << tally.losses << std::endl;
        // Draws don't help: +30 =40 -30 fails. The remaining levels are still played after a
        // failure.
        isInOrder = isInOrder && tally.wins > tally.losses;
    }
    return isInOrder ? 0 : 1;
}

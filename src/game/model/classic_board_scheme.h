#pragma once

#include "game/board/board_model.h"
#include "game/model/player.h"

namespace Chess::Game {

/// The moves that the analysis points out in the position shown.
struct GameAnalysisMoves {
    std::optional<MoveObject> PlayerMove;
    std::optional<MoveObject> BestMove;
};

/// Decides what each square of a game against the engine shows. A later mark replaces an earlier one.
struct ClassicBoardScheme {
    const Player& Current;
    /// Null when the human plays alone.
    const Player* Opponent = nullptr;
    GameAnalysisMoves Analysis;
    bool IsInReview = false;
    bool ShowsMovablePieces = false;
    bool ShowsMoveTargets = true;

    /// Sets the board's paints, arrows and drag indicator.
    void Paint(BoardModel& board) const;
};

} // namespace Chess::Game

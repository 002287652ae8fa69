#pragma once

#include "game/board/board_model.h"
#include "game/skins/chess_board_skin_applier.h"

namespace Chess::Game {

/// A board that only shows a position: nothing on it moves or takes touches.
class ChessBoardPreview {
public:
    ChessBoardPreview(Clock& clock, BoardPreferences& preferences)
        : _board(clock), _skinApplier(_board, preferences) {}

    BoardModel& Board() { return _board; }

    /// Shows the position after the moves of `len` from the usual start, with that colour at the bottom.
    void Show(SkinSource skin, PlayerColor myPlayerColor = PlayerColor::White, const QString& len = {});

private:
    BoardModel _board;
    ChessBoardSkinApplier _skinApplier;
};

} // namespace Chess::Game

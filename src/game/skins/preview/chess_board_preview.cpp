/*
 * Fills a display board from the engine: the engine sets up a position from the classic start and
 * the given moves, and the pieces it reports are placed on an emptied board.
 */
#include "game/skins/preview/chess_board_preview.h"

#include "engine/facade/facade.h"
#include "game/board/chess_board_config.h"

namespace Chess::Game {

void ChessBoardPreview::Show(SkinSource skin, PlayerColor myPlayerColor, const QString& len) {
    const Engine::ActionList actions =
        Engine::Facade().SetPosition(ChessBoardConfig::CLASSIC_BOARD, len.toStdString(), false);
    // The loop only adds pieces, so those of an earlier call must go first.
    _board.RemoveAllPieces();
    _skinApplier.SetSource(skin);
    _board.SetRotation(myPlayerColor);
    for (const Engine::MoveAction& action : actions) {
        if (action.actionType == Engine::ActionType::ACTION_ADD) {
            _board.AddPiece(ColorOf(action.GetColor()), action.GetPiece(), action.GetFirstSquare());
        }
    }
}

} // namespace Chess::Game

/*
 * Keeps one board dressed in the skin that its source names. The skin is looked up anew at
 * construction, when the source changes and at each skinChangedEvent.
 */
#include "game/skins/chess_board_skin_applier.h"

#include "game/board/board_model.h"
#include "game/skins/board_art.h"
#include "game/skins/board_preferences.h"

namespace Chess::Game {

ChessBoardSkinApplier::ChessBoardSkinApplier(BoardModel& board, BoardPreferences& preferences,
                                             SkinSource source)
    : _board(board), _preferences(preferences), _source(source) {
    // The signal carries no skin, so the handler has to ask the preferences again.
    Observe(preferences, &BoardPreferences::skinChangedEvent, [this] { ReloadBoardSkin(); });
    // The signal reports only later changes, so the board needs its first skin here.
    ReloadBoardSkin();
}

void ChessBoardSkinApplier::SetSource(SkinSource source) {
    _source = source;
    ReloadBoardSkin();
}

void ChessBoardSkinApplier::ReloadBoardSkin() {
    switch (_source) {
    case SkinSource::Current:
        return _board.SetSkin(_preferences.CurrSkin());
    case SkinSource::Selected:
        return _board.SetSkin(_preferences.SelectedSkin());
    case SkinSource::Practice:
        return _board.SetSkin(BoardArt::PracticeSkin());
    }
}

} // namespace Chess::Game

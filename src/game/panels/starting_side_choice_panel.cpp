/*
 * Fills the panel from the saved colour and the selected skin's two pawns, and turns a changed
 * choice into new state, a click and a signal.
 */
#include "game/panels/starting_side_choice_panel.h"

#include "core/audio/audio_controller.h"
#include "game/saved_game/game_preference_manager.h"
#include "game/skins/board_preferences.h"

namespace Chess::Game {

StartingSideViewState StartingSideChoicePanel::InitState(const HandOver&) {
    return StateFor(_saved.GetPlayerColor());
}

void StartingSideChoicePanel::SetPlayerColorToggles(PlayerColor playerColor) {
    // Choosing the current colour again is silent. Otherwise the state changes before the signal,
    // so listeners already read the new colour.
    if (playerColor != SelectedPlayerColor()) {
        Update([&](auto& state) { state.SelectedPlayerColor = playerColor; });
        _sounds.PlaySound(AudioClipKey::SETTINGS_CLICK);
        emit OnPlayerColorChange(playerColor);
    }
}

StartingSideViewState StartingSideChoicePanel::StateFor(PlayerColor color) {
    const Skin& skin = _preferences.SelectedSkin();
    return {color, skin.GetSkin(PlayerColor::White, Pawn), skin.GetSkin(PlayerColor::Black, Pawn)};
}

} // namespace Chess::Game

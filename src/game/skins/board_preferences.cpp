/*
 * Works out which skin boards should draw from the stored trial, the last used skin and the
 * selection held in memory, and passes the highlight switches through to the stored preferences.
 * Nothing is cached but the selected id, so a changed trial or last used skin shows at the next
 * question.
 */
#include "game/skins/board_preferences.h"

#include "core/player/storages.h"
#include "ui/framework/navigation/context_internal.h"

namespace Chess::Game {

const Skin& BoardPreferences::CurrSkin() const {
    const bool isOnTrial = _unlockData.IsSkinCurrentlyTried() && DoesTrialCount();
    return _provider.GetSkin(isOnTrial ? _unlockData.GetCurrentlyTriedSkinId()
                                       : _unlockData.LastUsedUnlockedSkinId());
}

bool BoardPreferences::DoesTrialCount() const {
    return _navigation.HistoryContains("LocalGameContextState");
}

const Skin& BoardPreferences::SelectedSkin() {
    // The first question fixes the selection to the current skin. After that it changes only
    // through SetSelectedSkin, even if the current skin becomes another one.
    if (!_selectedSkinId) {
        _selectedSkinId = CurrSkin().SkinId;
    }
    return _provider.GetSkin(*_selectedSkinId);
}

void BoardPreferences::OnNewGame() {
    // With skin 4 on trial, a selected 4 keeps the trial and a selected 2 ends it. An empty
    // selection equals no id, so it ends the trial too.
    if (_selectedSkinId != _unlockData.GetCurrentlyTriedSkinId()) {
        _unlockData.ClearTriedSkinId();
    }
}

bool BoardPreferences::AreMoveHighlightsEnabled() const {
    return _prefs.MoveHighlightsEnabled.Value();
}

void BoardPreferences::SetMoveHighlightsEnabled(bool isEnabled) {
    _prefs.MoveHighlightsEnabled.Set(isEnabled);
}

bool BoardPreferences::AreAvailablePieceHighlightsEnabled() const {
    return _prefs.PieceHighlightsEnabled.Value();
}

void BoardPreferences::SetAvailablePieceHighlightsEnabled(bool isEnabled) {
    _prefs.PieceHighlightsEnabled.Set(isEnabled);
}

} // namespace Chess::Game

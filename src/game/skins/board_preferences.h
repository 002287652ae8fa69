#pragma once

#include "game/skins/skins_provider.h"

namespace Chess {
class ContextInternal;
}

namespace Chess::Game {

/// Where every board finds the skin to draw and the player's choice of highlights.
class BoardPreferences : public QObject {
    Q_OBJECT

public:
    BoardPreferences(SkinsProvider& provider, SkinUnlockDataHandler& unlockData, PrefsStorage& prefs,
                     ContextInternal& navigation)
        : _provider(provider), _unlockData(unlockData), _prefs(prefs), _navigation(navigation) {}

    /// The skin on trial while one counts, else the owned skin that was used last.
    const Skin& CurrSkin() const;
    /// A trial counts only in the game against the engine, and on the screens opened over it.
    bool DoesTrialCount() const;
    /// Tells the boards to look again; the stored ids decide what they find.
    void AnnounceSkinChange() { emit skinChangedEvent(); }

    /// The skin chosen in a picker or for a preview, owned or not; at first the current one.
    const Skin& SelectedSkin();
    void SetSelectedSkin(int skinId) { _selectedSkinId = skinId; }

    /// Ends a trial, unless the game starts with that skin selected.
    void OnNewGame();
    void RestoreLastUnlockedSkinUsed() { _unlockData.ClearTriedSkinId(); }

    /// Whether a selected piece shows where it can go.
    bool AreMoveHighlightsEnabled() const;
    void SetMoveHighlightsEnabled(bool isEnabled);
    /// Whether the pieces that can move are marked.
    bool AreAvailablePieceHighlightsEnabled() const;
    void SetAvailablePieceHighlightsEnabled(bool isEnabled);

signals:
    void skinChangedEvent();

private:
    SkinsProvider& _provider;
    SkinUnlockDataHandler& _unlockData;
    PrefsStorage& _prefs;
    ContextInternal& _navigation;
    std::optional<int> _selectedSkinId;
};

} // namespace Chess::Game

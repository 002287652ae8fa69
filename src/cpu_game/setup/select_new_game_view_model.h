#pragma once

#include "core/player/storages.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class CpuLockPanelPreferences;
}

namespace Chess::Game {
class BoardPreferences;
class SkinPurchaser;
class SkinsController;
class SkinUnlockDataHandler;
class StartingSideChoicePanel;
} // namespace Chess::Game

namespace Chess::CpuGame {

class CPULevelChangePanel;
struct GameScreenServices;

/// What choosing, trying and buying a skin needs, as one service.
struct SkinChoiceServices {
    Game::SkinsController& Picker;
    Game::SkinPurchaser& Purchaser;
    Game::SkinUnlockDataHandler& Unlocked;
};

struct SelectNewGameViewState {
    QString PlayButtonText;
    /// The saved game is at this level: it goes on for nothing, and keeps its colour.
    bool IsGameStarted = false;
    float InteractableAlpha = 1;
    PlayerColor CurrentPlayerColor = PlayerColor::White;
    int CPULevel = 1;
    /// Whether the play button takes taps.
    bool IsPlayButtonActive = true;
    /// The level is above those open to the player: the play button looks locked.
    bool IsLevelLocked = false;
    /// 0 when the game is resumed.
    int EnergyPrice = 0;
    /// Takes all taps while the skin preview makes way for the gold offer.
    bool IsOverlayShown = false;
    VIEW_FIELDS(PlayButtonText, IsGameStarted, InteractableAlpha, CurrentPlayerColor, CPULevel,
                IsPlayButtonActive, IsLevelLocked, EnergyPrice, IsOverlayShown)
};

/// The screen before a game against the engine: level, colour and skin, and the button that starts or
/// resumes.
class SelectNewGameViewModel : public ViewModel<SelectNewGameViewState> {
    Q_OBJECT

public:
    static constexpr float AlphaForInteractable = 1;
    static constexpr float AlphaForNonInteractable = 0.5;

    SelectNewGameViewModel(GameScreenServices& services, SkinChoiceServices& skins,
                           CPULevelChangePanel& levels, Game::StartingSideChoicePanel& sides,
                           CpuLockPanelPreferences& locks)
        : _services(services), _skins(skins), _levels(levels), _sides(sides), _locks(locks) {}

    /// With a skin that isn't the player's, it opens that skin's preview instead.
    Q_INVOKABLE void RequestStartGame();
    Q_INVOKABLE void RequestBack();

private:
    SelectNewGameViewState InitState(const HandOver&) override;
    void Init(const HandOver&) override;

    void DescribeLevel(SelectNewGameViewState& state, int level) const;
    void RequestUpdateGameLevel(int level);
    void HandleSkinSelected(int skinId);
    void RequestTriedSkinGame(int skinId);
    void RequestSkinPreviewDialogHide();
    /// The chosen level, or the highest open one if that is locked.
    int PlayableLevel() const;
    /// With a skin to try, its trial is granted only once the game is sure to start.
    Task<> RequestProperGame(std::optional<int> triedSkinId = std::nullopt);

    GameScreenServices& _services;
    SkinChoiceServices& _skins;
    CPULevelChangePanel& _levels;
    Game::StartingSideChoicePanel& _sides;
    CpuLockPanelPreferences& _locks;
    /// From the tap that starts a game or leaves, until the start fails or the screen goes.
    bool _isLeaving = false;
};

} // namespace Chess::CpuGame

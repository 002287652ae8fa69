#include "cpu_game/setup/select_new_game_view_model.h"

#include "core/levels/cpu_levels.h"
#include "cpu_game/context/game_screen_services.h"
#include "cpu_game/setup/cpu_level_change_panel.h"
#include "game/panels/starting_side_choice_panel.h"
#include "game/skins/picker/skins_controller.h"
#include "game/skins/skin_purchaser.h"

namespace Chess::CpuGame {

using Game::SkinsController;

SelectNewGameViewState SelectNewGameViewModel::InitState(const HandOver&) {
    _isLeaving = false;
    SelectNewGameViewState state{.CurrentPlayerColor = _services.Saved.GetPlayerColor()};
    DescribeLevel(state, _levels.InitialLevel());
    return state;
}

void SelectNewGameViewModel::Init(const HandOver&) {
    Observe(_services.CurrencyPanel, &Shop::CurrencyPanelViewModel::OnShopTabRequested,
            [this] { _services.ShopPopup.Open(); });
    Observe(_levels, &CPULevelChangePanel::OnCpuLevelSelected,
            [this](int level) { RequestUpdateGameLevel(level); });
    Observe(_sides, &Game::StartingSideChoicePanel::OnPlayerColorChange,
            [this](PlayerColor color) { Update([&](auto& state) { state.CurrentPlayerColor = color; }); });
    // The picker starts before this screen, with the selection of the current skin, which ends a trial.
    ObserveCurrent(_skins.Picker, &SkinsController::OnSkinSelected, &SkinsController::CurrentSelection,
                   [this](int skinId) { HandleSkinSelected(skinId); });
    Observe(_skins.Picker, &SkinsController::OnSkinBought, [this] { Forget(RequestProperGame()); });
    Observe(_skins.Picker, &SkinsController::OnSkinTried,
            [this](int skinId) { RequestTriedSkinGame(skinId); });
    Observe(_skins.Picker, &SkinsController::OnOutOfGold, [this] { RequestSkinPreviewDialogHide(); });
}

void SelectNewGameViewModel::DescribeLevel(SelectNewGameViewState& state, int level) const {
    const bool isStarted = _services.Saved.IsGameOnCpuLevelAlreadyStarted(level);
    state.CPULevel = level;
    state.IsGameStarted = isStarted;
    state.PlayButtonText = _services.Texts.Localize(isStarted ? "menu_resume" : "play");
    state.EnergyPrice = isStarted ? 0 : _services.Wallet.AmountOf(Accounts::Fee::CpuGame).Energy;
    state.InteractableAlpha = isStarted ? AlphaForNonInteractable : AlphaForInteractable;
    state.IsLevelLocked = level > _locks.GetHighestUnlockedDifficulty();
    state.IsPlayButtonActive = !state.IsLevelLocked;
}

void SelectNewGameViewModel::RequestUpdateGameLevel(int level) {
    Update([&](auto& state) { DescribeLevel(state, level); });
    if (State().IsGameStarted) {
        _sides.SetPlayerColorToggles(_services.Saved.GetPlayerColor());
    }
}

void SelectNewGameViewModel::HandleSkinSelected(int skinId) {
    if (_skins.Unlocked.WasSkinUnlocked(skinId)) {
        // Ends any trial; the tried list keeps a "no skin" entry, which matches no skin of the catalogue.
        _skins.Unlocked.SetCurrentlyTriedSkinId(Game::SkinUnlockDataHandler::NoSkin);
    }
}

void SelectNewGameViewModel::RequestStartGame() {
    if (_skins.Unlocked.IsUnlocked(_services.Skins.SelectedSkin().SkinId, _services.Skins.DoesTrialCount())) {
        Forget(RequestProperGame());
    } else {
        _skins.Picker.ShowSkinPreviewDialog();
    }
}

void SelectNewGameViewModel::RequestTriedSkinGame(int skinId) {
    // A trial must not be spent on a game that then can't start.
    const bool isResumed = _services.Saved.IsGameOnCpuLevelAlreadyStarted(PlayableLevel());
    if (_isLeaving || (!isResumed && !_services.Launcher.EnsureAffordable())) {
        return;
    }
    if (_skins.Purchaser.CanTrySkin(skinId)) {
        Forget(RequestProperGame(skinId));
    } else {
        _services.Offer.UserNeedsGold({}, true);
    }
}

void SelectNewGameViewModel::RequestSkinPreviewDialogHide() {
    Update([](auto& state) { state.IsOverlayShown = true; });
    _skins.Picker.HideSkinPreviewDialog([this, screen = _services.Context.Navigation().Watch(Lifetime())] {
        // Nor while a change of screen is under way, such as a friend's challenge accepted as the preview
        // closed: the offer would stand over the next screen.
        if (!screen.IsLeft()) {
            Update([](auto& state) { state.IsOverlayShown = false; });
            _services.Offer.UserNeedsGold({}, true);
        }
    });
}

int SelectNewGameViewModel::PlayableLevel() const {
    return std::min(State().CPULevel, _locks.GetHighestUnlockedDifficulty());
}

Task<> SelectNewGameViewModel::RequestProperGame(std::optional<int> triedSkinId) {
    if (std::exchange(_isLeaving, true)) {
        co_return;
    }
    bool hasStarted = false;
    const auto allowAnother = Finally([&] { _isLeaving = hasStarted; });
    const int level = PlayableLevel();
    const ScreenWatch screen = _services.Context.Navigation().Watch(Lifetime());
    co_await _services.Ads.ShowInterstitialAdAsync();
    // The ad may end while a change of screen is under way, such as a friend's challenge accepted just before
    // the tap: the engine's game would replace the next screen.
    if (screen.IsLeft()) {
        co_return;
    }
    // Granted after the ad, so that a start given up meanwhile spends no trial, free or paid.
    if (triedSkinId && !_skins.Purchaser.TrySkin(*triedSkinId)) {
        _services.Offer.UserNeedsGold({}, true);
        co_return;
    }
    if (_services.Saved.IsGameOnCpuLevelAlreadyStarted(level)) {
        hasStarted = true;
        Update([](auto& state) { state.IsPlayButtonActive = false; });
        _services.Context.OpenGameScreen();
    } else if (_services.Launcher.PayForGame()) {
        hasStarted = true;
        Update([](auto& state) { state.IsPlayButtonActive = false; });
        _services.Skins.OnNewGame();
        _services.Saved.SetPlayerColor(State().CurrentPlayerColor);
        _services.Launcher.ChooseLevel(level);
        _services.Launcher.Launch();
    }
}

void SelectNewGameViewModel::RequestBack() {
    if (!std::exchange(_isLeaving, true)) {
        Forget(_services.Context.Exit());
    }
}

} // namespace Chess::CpuGame

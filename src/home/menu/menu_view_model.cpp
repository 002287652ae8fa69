/*
 * Fills the menu's state in one go from the remote config, the segmentation, the account and the
 * registry, and leaves the slower work to `Init`. After that only the avatar part changes, when
 * the account reports a new selection. The challenge count and the reading ahead run as forgotten
 * tasks, so that neither holds up the menu.
 */
#include "home/menu/menu_view_model.h"

#include "account/signed_in/account.h"
#include "core/config/game_remote_config.h"
#include "core/player/storages.h"
#include "game/saved_game/game_preference_manager.h"
#include "runtime/clock.h"
#include "shop/rewards_list/rewards_list_popup_view_model.h"
#include "shop/segmentation/segmentation.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/framework/window/view_opener.h"

namespace Chess::Home {
namespace {

/// Long enough for the menu to be drawn and settled, and shorter than a player takes to choose a road.
constexpr Duration ReadAheadDelay = 500ms;

} // namespace

MenuViewState MenuViewModel::InitState(const HandOver&) {
    MenuViewState state{
        .IsTechnicalBreak = _config.IsOnlineTechnicalBreak(),
        .IsOnlineEnabled = _config.IsOnlineEnabled(),
        .IsSpecialOfferButtonRootEnabled = _config.IsSpecialOfferEnabled(),
        .IsRewardsListButtonEnabled = _segmentation.Config().IsRewardsListEnabled,
        .PlayerAvatarViewState = AvatarState(),
    };
    // Just the keys are copied to the state; `Take` later looks up the function behind a key.
    for (const auto& [road, open] : _registry.Roads) {
        state.Roads.push_back(road);
    }
    return state;
}

PlayerAvatarViewState MenuViewModel::AvatarState() const {
    // A rating below 1 is shown as no text: 1200 gives "1200", and 0 gives an empty string.
    const int elo = _stats.EloRating.Value();
    return {
        .AvatarID = _account.Profile.AvatarId(),
        .ELO = elo >= 1 ? QString::number(elo) : QString(),
        .EditProfileIconEnabled = true,
        .HasSpecialFrame = _account.HasGoldenFrame(),
    };
}

void MenuViewModel::Init(const HandOver&) {
    Observe(_account, &Accounts::Account::OnAvatarSelected,
            [this] { Update([this](auto& state) { state.PlayerAvatarViewState = AvatarState(); }); });
    _savedGame.LoadPreferences();
    // `ShoesCount` may be unset, and `InitChallengesHighlights` calls it without asking again, so
    // this test has to come first.
    if (_registry.ShoesCount) {
        Forget(InitChallengesHighlights());
    }
    Forget(ReadRoadsAhead());
}

// Not at once: a view made while these are read, such as the menu's own parts, would wait for them.
Task<> MenuViewModel::ReadRoadsAhead() {
    co_await _clock.Delay(ReadAheadDelay, Lifetime());
    for (const QString& view : _registry.ReadAhead) {
        _views.Prepare(view);
    }
}

Task<> MenuViewModel::InitChallengesHighlights() {
    Accounts::Highlights* highlights = co_await _account.Highlights(false, Lifetime());
    // Completed comes from the registry and the total from the stats, both read after the
    // highlights have arrived. The save that follows is not waited for.
    highlights->SetChallengesProgress(
        {.Completed = _registry.ShoesCount(), .Total = _stats.AvailableChallengesCount.Value()});
    Forget(highlights->Save());
}

void MenuViewModel::RequestSettingsOpened() {
    _context.OpenSettingsScreen();
}

void MenuViewModel::RequestShowRewardsList() {
    _ui.ShowPopup(Shop::RewardsListPopupViewModel::Tag);
}

void MenuViewModel::RequestOpenProfile() {
    _context.OpenProfileScreen();
}

} // namespace Chess::Home

/*
 * Drives the arena button through the phases of one tournament. Init starts a cycle in which each
 * update measures the time to the next deadline, starts the timer and publishes the state; the
 * timer's completion asks for the next update. The cycle stops once the tournament has ended, as
 * that branch starts no timer.
 */
#include "tournaments/arena/button/arena_tournament_button_view_model.h"

#include "account/widgets/play_more_view_models.h"
#include "ui/framework/popups/ui_manager.h"
#include "ui/framework/simple_popup/simple_popup.h"

namespace Chess::Arena {

void ArenaTournamentButtonViewModel::Init(const HandOver& data) {
    _tournament = data.As<ArenaTournamentPtr>();
    Observe(_timer, &CountDownTimer::OnComplete, [this] { RequestTournamentUpdate(); });
    RequestTournamentUpdate();
}

void ArenaTournamentButtonViewModel::RequestTournamentUpdate() {
    if (_tournament->IsEnded()) {
        return SetState({.IsActive = false});
    }
    const ArenaTournamentData& data = _tournament->Data;
    // With 90 seconds left to EndActive the timer runs for 90; the update after it finds the
    // read-only phase and counts towards EndTime.
    const int remaining =
        _tournament->SecondsLeftTo(_tournament->IsReadOnly() ? data.EndTime : data.EndActive);
    _timer.StartCountDown(remaining);
    SetState({.RemainingTime = remaining, .HasRewards = _tournament->CanPlayerClaimRewards()});
}

void ArenaTournamentButtonViewModel::RequestArenaStart() {
    using Onboarding = Accounts::ArenaOnboardingPopupViewModel;
    // Asked first, so that an outdated app is sent to the update even if the player may enter.
    if (_tournament->IsAppUpdateNeeded()) {
        _simplePopup.Show({UpdateAppTextPack, [this] { _entrance.OpenUpdateLink(); }});
    } else if (_entrance.MayEnter(*_tournament)) {
        _entrance.StartArenaHub(_tournament);
    } else {
        _ui.ShowPopup(Onboarding::Tag, Onboarding::Request{[this] { _entrance.OpenRooms(); }});
    }
}

} // namespace Chess::Arena

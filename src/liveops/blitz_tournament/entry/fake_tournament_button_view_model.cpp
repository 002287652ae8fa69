/*
 * Puts the tournament's button on the menu and keeps its countdown current. StartTimer reads
 * visibility and time afresh and passes itself as the countdown's callback, so the chain ends once
 * the banner is no longer visible.
 */
#include "liveops/blitz_tournament/entry/fake_tournament_button_view_model.h"

#include "account/signed_in/account.h"
#include "liveops/blitz_tournament/entry/tournament_panel_view_model.h"
#include "ui/framework/home/home_registry.h"

namespace Chess::LiveOps {

void FakeTournamentButtonViewModel::ShowIn(ILiveOpsButtons& list) {
    if (!_tournament.IsTournamentBannerVisible() || !_account.IsCompleted()) {
        return;
    }
    list.ShowFirst("FakeTournamentButtonView");
    if (!_tournament.IsBannerAppeared()) {
        _tournament.SetIsBannerAppeared();
    }
}

void FakeTournamentButtonViewModel::OpenFakeTournament() {
    // Checked again here, because the click comes later than the listing.
    if (_account.IsCompleted()) {
        _ui.ShowPopup(TournamentPanelViewModel::Tag);
    }
}

void FakeTournamentButtonViewModel::StartTimer() {
    SetState({_tournament.IsTournamentBannerVisible(), _tournament.GetTimeInSeconds()});
    if (State().IsActive) {
        _countdown = _tournament.AfterCountdown(State().RemainingSeconds, [this] { StartTimer(); });
    }
}

} // namespace Chess::LiveOps

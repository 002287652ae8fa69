/*
 * Fills the popup with the terms as they stand on opening and runs one countdown on them. A click
 * and the countdown's end both ask the tournament again whether it is active, since the terms may
 * be out of date.
 */
#include "liveops/blitz_tournament/entry/tournament_panel_view_model.h"

namespace Chess::LiveOps {

TournamentTerms TournamentPanelViewModel::InitState(const HandOver&) {
    return TournamentTerms::Of(_tournament, _tournament.IsTournamentActive());
}

void TournamentPanelViewModel::Init(const HandOver&) {
    _countdown =
        _tournament.AfterCountdown(State().RemainingSeconds, [this] { RequestTournamentTimerEnd(); });
}

void TournamentPanelViewModel::RequestTournamentParticipation() {
    if (_tournament.IsTournamentActive()) {
        _entry.JoinTournament();
    } else {
        // Before the start, the button just closes the popup.
        RequestClose();
    }
}

void TournamentPanelViewModel::RequestTournamentTimerEnd() {
    if (_tournament.IsTournamentActive()) {
        Update([this](auto& state) { state.IsFree = _tournament.IsTournamentEntryFree(); });
    } else {
        RequestClose();
    }
}

} // namespace Chess::LiveOps

/*
 * Keeps a weekly event's button in step with its tournament: the state is worked out afresh at the
 * start, whenever the prize popup is hidden, and when the event's time runs out.
 */
#include "liveops/weekly/event_button_view_model.h"

namespace Chess::LiveOps {

void EventButtonViewModel::Init(const HandOver& data) {
    if (data.IsEmpty()) {
        throw std::invalid_argument("Missing tournament data, forget to pass it?");
    }
    _tournament = data.As<WeeklyTournamentPtr>();
    Observe(_popups, &EventPopups::OnPrizePopupHidden, [this] { RequestCheckAvailability(); });
    RequestCheckAvailability();
}

void EventButtonViewModel::Clear() {
    // The timer's callback dereferences the tournament, so it is stopped before the pointer is
    // dropped.
    _end.Stop();
    _tournament.reset();
}

void EventButtonViewModel::RequestCheckAvailability() {
    const bool hasRewards = _tournament->HasPlayerRewardsToClaim();
    const bool isRunning = !_tournament->IsFinished() && !_tournament->IsEnded();
    SetState({hasRewards || isRunning, _tournament->GetRemainingSeconds(), hasRewards});
    if (isRunning) {
        _end = _clock.After(_tournament->TimeLeft(), [this] { RequestCheckAvailability(); }, TimeBase::Real);
    }
}

} // namespace Chess::LiveOps

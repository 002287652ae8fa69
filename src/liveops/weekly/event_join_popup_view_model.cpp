/*
 * Fills the invitation's texts from the variant of the event handed over. A join request then
 * enrols the player, reports it, and calls Open, which now finds the player joined and shows the
 * board.
 */
#include "liveops/weekly/event_join_popup_view_model.h"

#include "core/player/storages.h"
#include "core/texts/localization_manager.h"
#include "liveops/weekly/event_variant.h"

namespace Chess::LiveOps {

EventJoinPopupViewState EventJoinPopupViewModel::InitState(const HandOver& data) {
    _currentEvent = data.As<WeeklyTournamentPtr>();
    const EventVariant& variant = EventVariant::Of(_currentEvent->GetLiveOpsType());
    return {_texts.Localize(variant.TitleKey), _texts.Localize(variant.JoinDescriptionKey),
            _currentEvent->GetRemainingSeconds()};
}

void EventJoinPopupViewModel::RequestJoin() {
    // Emptying the member makes a second request find null and return, so one opening joins and
    // counts once at most.
    const WeeklyTournamentPtr tournament = std::exchange(_currentEvent, {});
    if (!tournament) {
        return;
    }
    tournament->JoinTournament();
    if (tournament->GetLiveOpsType() == LiveOpsType::VoruzoRira) {
        _stats.VoruzoRiraTournamentJoinedCounter.Add(1);
    }
    (_activity.*EventVariant::Of(tournament->GetLiveOpsType()).Joined)();
    _popups.Open(tournament);
}

} // namespace Chess::LiveOps

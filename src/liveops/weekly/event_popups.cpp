#include "liveops/weekly/event_popups.h"

#include "liveops/weekly/event_variant.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::LiveOps {

void EventPopups::Open(const WeeklyTournamentPtr& tournament) {
    const EventVariant& variant = EventVariant::Of(tournament->GetLiveOpsType());
    if (!tournament->HasPlayerJoined()) {
        _ui.ShowPopup(variant.JoinPopup, tournament);
    } else if (!_ui.IsOpen(variant.PrizePopup)) {
        _ui.ShowPopup(variant.PrizePopup, tournament, [this] { emit OnPrizePopupHidden(); });
    }
}

} // namespace Chess::LiveOps

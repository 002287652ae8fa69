/*
 * Moves the rivals for the time that has passed, shows the result, and settles the movement when
 * the popup is cleared.
 */
#pragma once

#include "core/analytics/user_activity.h"
#include "liveops/voruzo_rira/race_board_state.h"
#include "liveops/voruzo_rira/voruzo_rira_tournament.h"
#include "liveops/weekly/event_prize_popup_view_model.h"

namespace Chess::LiveOps {

/// The race's board. The rivals catch up as it opens, and it counts as seen when it closes.
class VoruzoRiraPrizePopupViewModel : public EventPrizePopupViewModel {
public:
    using EventPrizePopupViewModel::EventPrizePopupViewModel;

private:
    static constexpr int NoPlace = -1;

    VoruzoRiraTournament& Race() const { return dynamic_cast<VoruzoRiraTournament&>(*_tournament); }

    QVariantMap OpenBoard() override {
        // Has to precede the building of the board, or the rivals' new steps would be missing. It
        // leaves the player's previous standing alone, so a win since the last viewing still
        // shows.
        Race().Advance(false);
        return ToViewValue(RaceBoardState::Of(Race(), _services.Wallet)).toMap();
    }

    void Clear() override {
        // Race() dereferences the tournament, so this needs one and runs before the base clears
        // its state.
        if (_tournament) {
            Race().SaveProgress();
        }
        EventPrizePopupViewModel::Clear();
    }

    int GamesToWin() const override { return Race().GetGameCount(); }
    int PrizePlace() const override { return Race().GetPlayerPodiumPlace().value_or(NoPlace); }
    void ReportPrize() override { _services.Activity.VoruzoRiraPlace(PrizePlace()); }
};

} // namespace Chess::LiveOps

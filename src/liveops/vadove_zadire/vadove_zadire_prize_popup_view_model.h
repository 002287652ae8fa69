/*
 * Supplies the base popup with the islands' board, goal, place and report, and settles the shown
 * step as soon as its board is built.
 */
#pragma once

#include "core/analytics/user_activity.h"
#include "liveops/vadove_zadire/island_board_state.h"
#include "liveops/vadove_zadire/vadove_zadire_tournament.h"
#include "liveops/weekly/event_prize_popup_view_model.h"

namespace Chess::LiveOps {

/// The islands' board. It shows the last step once.
class VadoveZadirePrizePopupViewModel : public EventPrizePopupViewModel {
public:
    VadoveZadirePrizePopupViewModel(PrizePopupServices& services, Random& random)
        : EventPrizePopupViewModel(services), _random(random) {}

private:
    QVariantMap OpenBoard() override {
        auto& trip = dynamic_cast<VadoveZadireTournament&>(*_tournament);
        const auto board = IslandBoardState::Of(trip, _random);
        // Has to follow the building of the board: on an unfinished trip it removes the old
        // dropouts and sets each previous place to the current one, so a board built afterwards
        // would show no hop.
        trip.Advance(true);
        return ToViewValue(board).toMap();
    }

    int GamesToWin() const override { return VadoveZadireTournamentData::MaxProgress; }
    int PrizePlace() const override { return 1; }
    void ReportPrize() override { _services.Activity.VadoveZadireCompletion(); }

    Random& _random;
};

} // namespace Chess::LiveOps

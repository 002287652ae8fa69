#include "liveops/weekly/event_popups.h"

#include "liveops/weekly/event_variant.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::LiveOps {

void EventPopups::Open(const WeeklyTournamentPtr& tournament) {
    const EventVariant& variant = EventVariant::Of(tournament->GetLiveOpsType());
    const bool isJoined = tournament->HasPlayerJoined();
    if (isJoined && _ui.IsOpen(variant.PrizePopup)) {
        return;
    }
    // Held from the asking rather than the showing: the board is asked for while the invitation is still up,
    // so the headers stay held between the two, and a popup that a change of screen drops unseen lets go too.
    auto headers = std::make_shared<Shop::CurrencyHeaderHold>(_currencyPanel.HoldHeaders());
    if (!isJoined) {
        _ui.ShowPopup(variant.JoinPopup, tournament, [headers] { headers->Release(); });
    } else {
        _ui.ShowPopup(variant.PrizePopup, tournament, [this, headers] {
            headers->Release();
            emit OnPrizePopupHidden();
        });
    }
}

} // namespace Chess::LiveOps

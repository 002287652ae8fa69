/*
 * Enters the kit's panels, popups and repeated views into the view catalog.
 */
#include "ui/kit/module.h"

#include "ui/framework/view/view_catalog.h"
#include "ui/kit/choice/choice_popups.h"
#include "ui/kit/flights/currency_flight_view_model.h"
#include "ui/kit/panels/error_panel_view_model.h"
#include "ui/kit/timers/timer_text_view_model.h"
#include "ui/kit/tournament_popups/tournament_popup_view_models.h"

namespace Chess {

void RegisterUiKit(Services& services) {
    AddView<ErrorPanelViewModel>(services);
    // The loading panel has no view model, so its tag is all there is to register;
    // `ScopedLoadingPanel` shows and closes it by the same tag.
    AddPlainView(services, LoadingPanel::Tag);
    AddView<FlagChoicePopupViewModel>(services);
    AddView<ClanLogoChoicePopupViewModel>(services);
    AddView<TournamentExitPopupViewModel>(services);
    AddView<TournamentTimeIsUpPopupViewModel>(services);
    // `CurrencyFlightViewModel` declares no `Tag`, so its name is given here.
    AddRepeatedView<CurrencyFlightViewModel>(services, "CurrencyFlight");
    AddRepeatedView<TimerTextViewModel>(services, "TimerText");
}

} // namespace Chess

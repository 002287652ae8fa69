/*
 * Registers the view models of the account's widgets: the headers and the avatar button as
 * repeated views under explicit names, the two popups as plain views.
 */
#include "account/widgets/widgets.h"

#include "account/widgets/balance_header_view_model.h"
#include "account/widgets/play_more_view_models.h"
#include "account/widgets/player_profile_button_view_model.h"

namespace Chess::Accounts {

void RegisterAccountWidgets(Services& services) {
    AddRepeatedView<HeaderCoinViewModel>(services, "HeaderCoinAnimation");
    AddRepeatedView<RechargingHeaderViewModel>(services, "EnergyHeader");
    AddRepeatedView<PlayerProfileButtonViewModel>(services, "PlayerProfileButton");
    // No name is passed for the popups; each class has a `Tag`, by which it also closes itself.
    AddView<EloRankingAvailabilityViewModel>(services);
    AddView<ArenaOnboardingPopupViewModel>(services);
}

} // namespace Chess::Accounts

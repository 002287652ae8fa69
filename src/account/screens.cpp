/*
 * Fills the service container with the account screens in one pass. Plain Add calls put in shared
 * objects, such as the profile context that the setup view model takes by reference, and AddView
 * calls register the view models themselves.
 */
#include "account/screens.h"

#include "account/player_card/player_card_popup_view_model.h"
#include "account/profile/profile_context.h"
#include "account/profile/profile_view_model.h"
#include "account/profile_setup/profile_choice_view_models.h"
#include "account/profile_setup/profile_setup_view_model.h"
#include "account/statistics/online_game_statistics_view_model.h"
#include "account/statistics/profile_stats_area_view_model.h"
#include "account/transfer/account_transfer_view_models.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Accounts {

void RegisterAccountScreens(Services& services) {
    services.Add<ProfileContext>();
    AddView<ProfileViewModel>(services);
    // This view model brings its own tag, where the other calls leave that argument to its
    // default.
    AddView<ProfileStatsAreaViewModel>(services, ProfileStatsAreaViewModel::Tag);
    AddView<OnlineGameStatisticsViewModel>(services);

    AddView<ProfileSetupViewModel>(services);
    AddView<AvatarChoicePopupViewModel>(services);
    AddView<CountryChoicePopupViewModel>(services);

    services.Add<FriendsLink>();
    AddView<PlayerCardPopupViewModel>(services);

    AddView<AccountTransferCopyPopupViewModel>(services);
    AddView<AccountTransferApplyPopupViewModel>(services);
}

} // namespace Chess::Accounts

/*
 * Plugs the arena into the rest of the game: its services, its views and three hooks. The hooks
 * let the schedule build arena tournaments, the home screen show the arena button, and the quick
 * game rooms show the arena banner. The first two look up their services when called, not at
 * registration.
 */
#include "tournaments/arena/module.h"

#include "online/screens/quick/quick_game_events.h"
#include "runtime/services.h"
#include "tournaments/arena/banner/arena_banner_view_model.h"
#include "tournaments/arena/button/arena_tournament_button_view_model.h"
#include "tournaments/arena/game/summary_arena_popup_view_model.h"
#include "tournaments/arena/hub/arena_hub_view_model.h"
#include "tournaments/arena/model/arena_payments.h"
#include "tournaments/arena/prizes/arena_personal_rewards_dialog_view_model.h"
#include "tournaments/arena/prizes/arena_rewards_popups.h"
#include "tournaments/arena/ranking/arena_ranking_dialog_view_model.h"
#include "ui/framework/home/home_registry.h"
#include "ui/framework/view/view_catalog.h"
#include "ui/framework/window/stage.h"

namespace Chess::Arena {

namespace {

// The list is held by reference across the await, so it must live until the task ends.
Task<> ShowHomeButton(ArenaEntrance& entrance, ILiveOpsButtons& list, std::stop_token token) {
    const ArenaTournamentPtr tournament = co_await entrance.CurrentTournament(false, token);
    // The caller may have asked to stop during the await, and then the list must be left alone
    // even though a tournament was found.
    if (tournament && !token.stop_requested()) {
        list.ShowFirst(ArenaTournamentButtonViewModel::Tag, tournament);
    }
}

} // namespace

void RegisterArena(Services& services) {
    services.Add<ArenaPrefs>();
    services.Add<ArenaTournaments>();
    services.Add<ArenaRewardMapper>();
    services.Add<ArenaPayments>();
    services.Add<ArenaEntrance>();
    services.Add<ArenaRankingItemViewStateMapper>();
    AddView<ArenaTournamentButtonViewModel>(services);
    AddView<ArenaBannerHostViewModel>(services);
    AddView<ArenaBannerViewModel>(services);
    AddView<ArenaHubViewModel>(services);
    AddView<ArenaRewardsPopupViewModel>(services);
    AddView<ArenaRewardsPeekPopupViewModel>(services);
    AddView<ArenaPersonalRewardsDialogViewModel>(services, ArenaPersonalRewardsDialogViewModel::Tag);
    AddView<ArenaRankingDialogViewModel>(services, ArenaRankingDialogViewModel::Tag);
    AddView<SummaryArenaPopupViewModel>(services);

    // Keyed by type, so a later assignment for the arena would replace this factory. The lambda
    // holds services by reference, which must therefore outlive it.
    services.Get<LiveOps::TournamentFactories>().ByType[ArenaTournament::Type] =
        [&services](LiveOps::LiveOpsEvent event, std::stop_token token) {
            return services.Get<ArenaTournaments>().GetArenaTournament(
                event.As<LiveOps::LiveOpsEvent::Arena>(), token);
        };
    // Appended to the other sources, so registering the arena twice would add its button source
    // twice.
    services.Get<HomeRegistry>().LiveOpsSources.push_back(
        [&services](ILiveOpsButtons& list, std::stop_token token) {
            return ShowHomeButton(services.Get<ArenaEntrance>(), list, token);
        });
    // A single value rather than a list: whoever sets it last decides the banner.
    services.Get<Online::QuickGameEvents>().RoomsBanner = Stage::urlOf("ArenaBannerHostView");
}

} // namespace Chess::Arena

/*
 * Registers the live-ops schedule, the blitz tournament and the weekly events, and prepares them
 * in two start-up steps. One links the repository to account deletion and the rooms overlay; the
 * other initializes the tournaments.
 */
#include "app/features/features.h"

#include "account/signed_in/account.h"
#include "liveops/blitz_tournament/model/tournament_logic_manager.h"
#include "liveops/module.h"
#include "liveops/schedule/live_ops_repository.h"
#include "online/screens/quick/quick_game_events.h"
#include "ui/framework/window/stage.h"

namespace Chess {

void WireLiveOps(Services& services, StartUpSteps& steps) {
    using namespace LiveOps;
    RegisterLiveOpsSchedule(services);
    RegisterBlitzTournament(services);
    RegisterWeeklyEvents(services);
    steps.Add(StartUpStep::LiveOpsRepository, [&] {
        services.Get<Accounts::Account>().RegisterClearableOnDelete(services.Get<LiveOpsRepository>());
        // The online code gets the overlay as a URL, so it needs no live-ops type.
        services.Get<Online::QuickGameEvents>().RoomsOverlay = Stage::urlOf("RoomsEventsView");
    });
    steps.Add(StartUpStep::Catalogues,
              [&] { return services.Get<TournamentLogicManager>().InitializeAsync(); });
}

} // namespace Chess

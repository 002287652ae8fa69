/*
 * Registers the tournament's model, views and dialogs with the services, then adds its button to
 * the sources of the home screen.
 */
#include "liveops/module.h"

#include "liveops/blitz_tournament/collecting/fake_tournament_collecting_players_view_model.h"
#include "liveops/blitz_tournament/entry/fake_tournament_button_view_model.h"
#include "liveops/blitz_tournament/entry/tournament_panel_view_model.h"
#include "liveops/blitz_tournament/ladder/fake_tournament_ladder_view_model.h"
#include "liveops/blitz_tournament/summary/summary_tournament_popup_view_model.h"
#include "liveops/blitz_tournament/widgets/tournament_widgets.h"
#include "ui/framework/home/home_registry.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::LiveOps {

void RegisterBlitzTournament(Services& services) {
    services.Add<TournamentProgress>();
    services.Add<TournamentLogicManager>();
    services.Add<TournamentEntry>();
    AddView<FakeTournamentButtonViewModel>(services);
    AddView<TournamentPanelViewModel>(services);
    AddView<FakeTournamentCollectingPlayersViewModel>(services);
    AddView<FakeTournamentLadderViewModel>(services);
    AddView<SummaryTournamentPopupViewModel>(services);
    // The same view model serves a second view for the podium after the final, registered under
    // its own tag.
    AddView<SummaryTournamentPopupViewModel>(services, SummaryTournamentPopupViewModel::FinalTag);

    AddRepeatedView<TournamentBanner>(services, "TournamentBanner");
    AddRepeatedView<TournamentTermsDialog>(services, "TournamentEntryDialog");
    // One class backs both terms dialogs, and the name tells them apart.
    AddRepeatedView<TournamentTermsDialog>(services, "UpcomingTournamentDialog");
    AddView<TournamentExitDialog>(services, TournamentExitDialog::Tag);
    AddView<TournamentTimeIsUpDialog>(services, TournamentTimeIsUpDialog::Tag);

    // The home registry is fetched right away, but the button's view model only when the source is
    // called. The callback holds the services by reference, so they must outlive it. Showing the
    // button waits for nothing, hence the completed task and the ignored stop token.
    services.Get<HomeRegistry>().LiveOpsSources.push_back([&](ILiveOpsButtons& list, std::stop_token) {
        services.Get<FakeTournamentButtonViewModel>().ShowIn(list);
        return CompletedTask();
    });
}

} // namespace Chess::LiveOps

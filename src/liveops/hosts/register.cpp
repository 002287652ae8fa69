/*
 * Puts the weekly events into the service container: stored state, popups, buttons, scoring, views
 * and developer actions. Each tournament type also gets a factory in the map from which
 * LiveOpsRepository builds tournaments. That map is fetched at once and is added by
 * RegisterLiveOpsSchedule, so the schedule has to be registered first. The menu gets its buttons
 * through a source in HomeRegistry, the list of rooms through RoomsEventsViewModel.
 */
#include "liveops/module.h"

#include "liveops/hosts/quick_game_scoring.h"
#include "liveops/hosts/rooms_events_view_model.h"
#include "liveops/schedule/live_ops_repository.h"
#include "liveops/vadove_zadire/vadove_zadire_prize_popup_view_model.h"
#include "liveops/vadove_zadire/vadove_zadire_retry_popup_view_model.h"
#include "liveops/voruzo_rira/voruzo_rira_prize_popup_view_model.h"
#include "liveops/weekly/event_button_view_model.h"
#include "liveops/weekly/event_join_popup_view_model.h"
#include "liveops/weekly/event_variant.h"
#include "ui/framework/home/developer_actions.h"

namespace Chess::LiveOps {
namespace {

template <class Tournament, class Event>
void AddWeeklyEvent(Services& services) {
    // The factory stays in the map after this call and holds the container by reference, so the
    // container must outlive it. As raises for another kind of event, so Tournament::Type and
    // Event have to belong together.
    services.Get<TournamentFactories>().ByType[Tournament::Type] = [&](LiveOpsEvent event, std::stop_token) {
        return CompletedTask<TournamentPtr>(services.Make<Tournament>(event.As<Event>()));
    };
    AddView<EventJoinPopupViewModel>(services, EventVariant::Of(Tournament::Type).JoinPopup);
}

template <class Tournament>
Task<> ChangeCurrent(LiveOpsRepository& repository, void (*change)(Tournament&)) {
    // Null while no event of this type runs, and the action then does nothing.
    if (const auto tournament = co_await repository.GetCurrentLiveOpsTournamentAsync<Tournament>()) {
        change(*tournament);
    }
}

void AddDeveloperActions(Services& services) {
    const auto add = [&](const char* name, const char* label, auto change) {
        // The repository is looked up when the action runs, not here. The plus turns the lambda
        // into a plain function pointer, from which ChangeCurrent deduces the tournament type; a
        // lambda with captures wouldn't compile.
        services.Get<DeveloperActions>().Add(
            {name, label,
             [&services, change] { Forget(ChangeCurrent(services.Get<LiveOpsRepository>(), +change)); }});
    };
    add("VoruzoRiraAdvance", "Race: advance", [](VoruzoRiraTournament& race) {
        race.Advance(true);
        race.Advance(false);
    });
    add("VadoveZadireAdvance", "Islands: advance", [](VadoveZadireTournament& trip) { trip.Advance(false); });
    add("VadoveZadireLose", "Islands: lose",
        [](VadoveZadireTournament& trip) { trip.SetTournamentLoseStatus(true); });
}

} // namespace

void RegisterWeeklyEvents(Services& services) {
    services.Add<VoruzoRiraPrefs>();
    services.Add<VadoveZadirePrefs>();
    services.Add<EventPopups>();
    services.Add<EventButtons>();
    services.Add<PrizePopupServices>();
    services.Add<QuickGameScoring>();
    AddWeeklyEvent<VoruzoRiraTournament, LiveOpsEvent::VoruzoRira>(services);
    AddWeeklyEvent<VadoveZadireTournament, LiveOpsEvent::VadoveZadire>(services);
    AddView<VoruzoRiraButtonViewModel>(services);
    AddView<VoruzoRiraPrizePopupViewModel>(services);
    AddView<VadoveZadireButtonViewModel>(services);
    AddView<VadoveZadirePrizePopupViewModel>(services);
    AddView<VadoveZadireRetryPopupViewModel>(services);
    AddView<RoomsEventsViewModel>(services);
    AddDeveloperActions(services);
    services.Get<HomeRegistry>().LiveOpsSources.push_back([&](ILiveOpsButtons& list, std::stop_token token) {
        return services.Get<EventButtons>().Show(list, std::move(token));
    });
}

} // namespace Chess::LiveOps

#include "liveops/hosts/event_buttons.h"

#include "liveops/schedule/live_ops_repository.h"
#include "liveops/vadove_zadire/vadove_zadire_retry_popup_view_model.h"
#include "liveops/vadove_zadire/vadove_zadire_tournament.h"
#include "liveops/voruzo_rira/voruzo_rira_tournament.h"
#include "liveops/weekly/event_variant.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::LiveOps {
namespace {

bool ShowButton(const WeeklyTournamentPtr& tournament, ILiveOpsButtons& list, const std::stop_token& token) {
    if (!tournament || token.stop_requested()) {
        return false;
    }
    list.ShowLast(EventVariant::Of(tournament->GetLiveOpsType()).ButtonView, tournament);
    return true;
}

} // namespace

Task<> EventButtons::Show(ILiveOpsButtons& list, std::stop_token token) {
    // Two events of a kind may lead to one trip, which asks for its retry only once.
    const auto retryAsked = std::make_shared<bool>(false);
    std::vector<Task<>> handlers;
    for (const LiveOpsEvent& event : _repository.GetCurrentLiveOpsEvents()) {
        handlers.push_back(HandleLiveOpsEvent(event, list, token, retryAsked));
    }
    co_await WhenAll(std::move(handlers));
}

Task<> EventButtons::HandleLiveOpsEvent(LiveOpsEvent event, ILiveOpsButtons& list, std::stop_token token,
                                        std::shared_ptr<bool> retryAsked) {
    if (event.Type() == LiveOpsType::VoruzoRira) {
        ShowButton(co_await _repository.GetLiveOpsTournamentAsync<VoruzoRiraTournament>(event, false, token),
                   list, token);
    } else if (event.Type() == LiveOpsType::VadoveZadire) {
        co_await HandleVadoveZadireTournament(event, list, token, retryAsked);
    }
}

Task<> EventButtons::HandleVadoveZadireTournament(LiveOpsEvent event, ILiveOpsButtons& list,
                                                  std::stop_token token, std::shared_ptr<bool> retryAsked) {
    const auto trip =
        co_await _repository.GetLiveOpsTournamentAsync<VadoveZadireTournament>(event, false, token);
    ThrowIfCanceled(token);
    // An ended trip has no retry to sell, and one whose retry the player has declined is not asked again, on
    // the menu or on the rooms: either gets its button.
    if (trip && trip->HasPlayerJoined() && !trip->IsEnded() && trip->IsLost() && !trip->HasRejectedRetry()) {
        if (std::exchange(*retryAsked, true)) {
            co_return;
        }
        const auto onPlayAgain = [this, &list, token] { Forget(HandlePlayAgain(list, token)); };
        _ui.ShowPopup(VadoveZadireRetryPopupViewModel::Tag,
                      VadoveZadireRetryPopupViewModel::Request{trip, onPlayAgain});
    } else {
        ShowButton(trip, list, token);
    }
}

Task<> EventButtons::HandlePlayAgain(ILiveOpsButtons& list, std::stop_token token) {
    const auto trip = co_await _repository.GetCurrentLiveOpsTournamentAsync<VadoveZadireTournament>();
    // Fetched whatever happens, but shown only while the screen stays: the board must not open over the
    // screen that came after.
    if (ShowButton(trip, list, token)) {
        _popups.Open(trip);
    }
}

} // namespace Chess::LiveOps

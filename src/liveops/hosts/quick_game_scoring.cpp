#include "liveops/hosts/quick_game_scoring.h"

#include "liveops/schedule/live_ops_repository.h"
#include "liveops/vadove_zadire/vadove_zadire_tournament.h"
#include "liveops/voruzo_rira/voruzo_rira_tournament.h"
#include "liveops/weekly/event_variant.h"

namespace Chess::LiveOps {

using Results::Outcome;

QuickGameScoring::QuickGameScoring(Online::QuickGameEvents& games, LiveOpsRepository& repository,
                                   UserActivity& activity)
    : _games(games), _repository(repository), _activity(activity) {
    Observe(games, &Online::QuickGameEvents::GameEntered, [this] { Forget(HandleGameEntered()); });
    Observe(games, &Online::QuickGameEvents::GameEnded, [this](Outcome outcome) {
        Forget(AdvanceRace(outcome));
        Forget(AdvanceIslands(outcome));
    });
    Observe(games, &Online::QuickGameEvents::GameVoided, [this] { Forget(LeaveGameUncounted()); });
}

Task<> QuickGameScoring::HandleGameEntered() {
    _scored.clear();
    if (const auto trip = co_await _repository.GetCurrentLiveOpsTournamentAsync<VadoveZadireTournament>()) {
        trip->SetInGameStatus(true);
    }
}

Task<> QuickGameScoring::LeaveGameUncounted() {
    if (const auto trip = co_await _repository.GetCurrentLiveOpsTournamentAsync<VadoveZadireTournament>()) {
        trip->SetInGameStatus(false);
    }
}

Task<> QuickGameScoring::AdvanceRace(Outcome outcome) {
    if (outcome != Outcome::Win) {
        co_return;
    }
    if (const auto race = co_await _repository.GetCurrentLiveOpsTournamentAsync<VoruzoRiraTournament>()) {
        NotePoint(race);
        race->Advance(true);
    }
}

Task<> QuickGameScoring::AdvanceIslands(Outcome outcome) {
    const auto trip = co_await _repository.GetCurrentLiveOpsTournamentAsync<VadoveZadireTournament>();
    if (!trip) {
        co_return;
    }
    if (outcome == Outcome::Lose) {
        // The run itself keeps a loss out of one that is already over.
        trip->SetTournamentLoseStatus(true);
    } else {
        NotePoint(trip);
        trip->Advance(false);
    }
    // The game is over whatever state the run is in, so no mark of a game in progress is left behind.
    trip->SetInGameStatus(false);
}

void QuickGameScoring::NotePoint(const WeeklyTournamentPtr& tournament) {
    if (tournament->HasPlayerJoined() && !tournament->IsFinished()) {
        _scored.push_back(tournament);
        // Set by any event that scored, and not taken back by another that didn't: whichever finished last,
        // a point that was won is shown on the way back.
        _games.WonLiveOps = true;
        (_activity.*EventVariant::Of(tournament->GetLiveOpsType()).Scored)();
    }
}

} // namespace Chess::LiveOps

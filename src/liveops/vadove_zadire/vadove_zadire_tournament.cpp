#include "liveops/vadove_zadire/vadove_zadire_tournament.h"

namespace Chess::LiveOps {

VadoveZadireTournament::VadoveZadireTournament(LiveOpsEvent::Weekly event, VadoveZadirePrefs& prefs,
                                               AccountStorage& account, Clock& clock, Random& random)
    : StoredTournament(std::move(event), prefs.VadoveZadireState, account, clock), _random(random) {
    if (!CanResume()) {
        Save({});
    }
}

void VadoveZadireTournament::JoinTournament() {
    Change([&](auto& data) { data.Join(_event.Id, _random); });
}

void VadoveZadireTournament::Advance(bool viewOnly) {
    ChangeIfJoined([&](auto& data) { data.Advance(viewOnly, _random); });
}

void VadoveZadireTournament::SetInGameStatus(bool isInGame) {
    ChangeIfJoined([&](auto& data) { data.IsInGame = isInGame; });
}

void VadoveZadireTournament::SetTournamentLoseStatus(bool isLost) {
    ChangeIfJoined([&](auto& data) { data.IsLost = data.IsFinished() ? data.IsLost : isLost; });
}

void VadoveZadireTournament::Retry() {
    ChangeIfJoined([](auto& data) { data.IsLost = data.IsInGame = false; });
}

void VadoveZadireTournament::RejectRetry() {
    Change([](auto& data) { data.HasRejectedRetry = true; });
}

bool VadoveZadireTournament::IsLost() const {
    const auto data = State();
    // A game on the last island that was left unfinished must not ask a player who has arrived to pay for
    // a retry: there is nothing left to retry for.
    return (data.IsLost || data.IsInGame) && !data.IsFinished();
}

} // namespace Chess::LiveOps

/*
 * Moves the player over the islands and thins out the rivals until the drawn number has dropped
 * out. Join draws that number, each real step spends a part of it through Eliminate, and the last
 * step spends the rest. Dropouts stay in the list until the next Advance on an unfinished trip,
 * because the board reads them in between.
 */
#include "liveops/vadove_zadire/vadove_zadire_tournament_data.h"

namespace Chess::LiveOps {

// Leaves the current place and the flags as they are, so it expects a blank state. Mode 1, for
// example, means 16 dropouts, so 4 of the 20 arrive.
void VadoveZadireTournamentData::Join(const QString& tournamentId, Random& random) {
    Id = tournamentId;
    EliminationMode = random.Range(0, static_cast<int>(EliminationVariants.size()));
    RemainingEliminations = EliminationVariants.at(EliminationMode);
    Players = DrawParticipants<IslandPlayerProgress>(PlayersCount, random);
}

void VadoveZadireTournamentData::Advance(bool viewOnly, Random& random) {
    if (IsFinished()) {
        return;
    }
    std::erase_if(Players, [](const auto& entry) { return entry.IsEliminated && !entry.IsPlayer; });
    for (IslandPlayerProgress& entry : Players) {
        // Taken before the step: going from 2 to 3 leaves 2 here, where survivors start to hop and
        // new dropouts fade.
        entry.PreviousPlace = CurrentPlace;
    }
    if (viewOnly) {
        return;
    }
    ++CurrentPlace;
    // With 16 drawn and 11 gone before the last step, the remaining 5 drop out on it.
    Eliminate(IsFinished() ? RemainingEliminations : random.Range(0, RemainingEliminations), random);
    HasRewardsToClaim = IsFinished();
}

// A place above 5 would not equal MaxProgress, so such a trip could not finish, and a mode out of
// range would make the reward's lookup throw.
bool VadoveZadireTournamentData::IsSound() const {
    const auto isIsland = [](int place) { return place >= 0 && place <= MaxProgress; };
    return EliminationMode >= 0 && EliminationMode < std::ssize(EliminationVariants) &&
           isIsland(CurrentPlace) &&
           std::ranges::all_of(Players, isIsland, &IslandPlayerProgress::PreviousPlace);
}

void VadoveZadireTournamentData::Eliminate(int count, Random& random) {
    RemainingEliminations -= count;
    std::vector<IslandPlayerProgress*> candidates;
    for (IslandPlayerProgress& entry : Players) {
        if (!entry.IsPlayer) {
            candidates.push_back(&entry);
        }
    }
    // Each pick leaves the candidates, so nobody is drawn twice. The pointers hold because Players
    // isn't resized here.
    for (; count > 0 && !candidates.empty(); --count) {
        IslandPlayerProgress* dropout = random.Pick(candidates);
        dropout->IsEliminated = true;
        std::erase(candidates, dropout);
    }
}

void to_json(Json& json, const IslandPlayerProgress& entry) {
    json = entry.ToJson({{"is_eliminated", entry.IsEliminated}, {"previous_place", entry.PreviousPlace}});
}

void from_json(const Json& json, IslandPlayerProgress& entry) {
    entry.Read(json);
    ReadMember(json, "is_eliminated", entry.IsEliminated);
    ReadMember(json, "previous_place", entry.PreviousPlace);
}

// Saved games rely on the first name and on the spelling of the third.
void to_json(Json& json, const VadoveZadireTournamentData& data) {
    // The rewards are written as an empty array and not read back.
    json = {{"voruzo_rira_id", data.Id},
            {"state", data.Players},
            {"remaining_eliminiations", data.RemainingEliminations},
            {"elimination_mode", data.EliminationMode},
            {"rewards", Json::array()},
            {"has_rewards_to_claim", data.HasRewardsToClaim},
            {"current_place", data.CurrentPlace},
            {"is_lost", data.IsLost},
            {"declined_retry", data.HasRejectedRetry},
            {"is_in_game", data.IsInGame}};
}

void from_json(const Json& json, VadoveZadireTournamentData& data) {
    ReadMember(json, "voruzo_rira_id", data.Id);
    ReadMember(json, "state", data.Players);
    ReadMember(json, "remaining_eliminiations", data.RemainingEliminations);
    ReadMember(json, "elimination_mode", data.EliminationMode);
    ReadMember(json, "has_rewards_to_claim", data.HasRewardsToClaim);
    ReadMember(json, "current_place", data.CurrentPlace);
    ReadMember(json, "is_lost", data.IsLost);
    ReadMember(json, "declined_retry", data.HasRejectedRetry);
    ReadMember(json, "is_in_game", data.IsInGame);
}

} // namespace Chess::LiveOps

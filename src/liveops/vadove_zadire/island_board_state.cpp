/*
 * Builds what the board animates from the stored players and the current island. It reads the trip
 * without changing it, so a step stays available until the trip advances.
 */
#include "liveops/vadove_zadire/island_board_state.h"

#include "liveops/vadove_zadire/vadove_zadire_tournament.h"

namespace Chess::LiveOps {
namespace {

IslandPawnState PawnOf(const IslandPlayerProgress& entry, int currentPlace, Random& random) {
    IslandPawnState pawn{entry.AvatarId, entry.IsPlayer, entry.IsEliminated};
    // A dropout gets one point, its own island; a survivor that stood on 2 while the trip is at 3
    // gets the points 2 and 3. The max leaves one point even if the stored place is ahead.
    const int lastPlace =
        entry.IsEliminated ? entry.PreviousPlace : std::max(currentPlace, entry.PreviousPlace);
    for (int place = entry.PreviousPlace; place <= lastPlace; ++place) {
        pawn.Path.push_back({place, random.Range(-0.5, 0.5), random.Range(-0.5, 0.5)});
    }
    return pawn;
}

} // namespace

IslandBoardState IslandBoardState::Of(const VadoveZadireTournament& trip, Random& random) {
    constexpr Accounts::Amount pool = VadoveZadireTournamentData::TotalReward;
    IslandBoardState board{.Gold = pool.Gold, .Energy = pool.Energy};
    const int place = trip.GetCurrentPlace();
    std::vector<IslandPawnState> dropouts;
    for (const IslandPlayerProgress& entry : trip.GetPlayers()) {
        auto& group = entry.IsEliminated ? dropouts : board.PawnStates;
        // The player goes in front, and the rivals keep their stored order.
        group.insert(entry.IsPlayer ? group.begin() : group.end(), PawnOf(entry, place, random));
    }
    std::ranges::move(dropouts, std::back_inserter(board.PawnStates));
    return board;
}

} // namespace Chess::LiveOps

/*
 * Turns the race into a board with a pawn for each track and a chest for each podium place.
 * Ranking the previous and the current standings by the same rule gives each chest the track it
 * leaves and the track it moves to.
 */
#include "liveops/voruzo_rira/race_board_state.h"

#include "account/wallet/wallet.h"
#include "liveops/voruzo_rira/voruzo_rira_tournament.h"

#include <numeric>

namespace Chess::LiveOps {
namespace {

/// The tracks from the leader's on; equals stay in track order.
std::vector<int> Ranking(const std::vector<PlayerProgress>& racers, Standing PlayerProgress::* when) {
    std::vector<int> tracks(racers.size());
    std::iota(tracks.begin(), tracks.end(), 0);
    // Finishers have equal progress, so their place of arrival decides. Progress 3, 5, 5 with
    // places 3, 2, 1 gives the tracks 2, 1, 0. The track number settles the remaining ties, since
    // this sort isn't stable.
    std::ranges::sort(tracks, {}, [&](int track) {
        const Standing& standing = racers[track].*when;
        return std::tuple(-standing.Progress, standing.Place, track);
    });
    return tracks;
}

} // namespace

RaceBoardState RaceBoardState::Of(const VoruzoRiraTournament& race, Accounts::Wallet& wallet) {
    const std::vector<PlayerProgress> racers = race.GetPlayers();
    RaceBoardState board{.RaceTrackLength = race.GetGameCount() + 1};
    for (const PlayerProgress& racer : racers) {
        const bool isWhite = board.PawnStates.size() % 2 == 1;
        board.PawnStates.push_back({racer.AvatarId, racer.IsPlayer, isWhite, racer.Previous.Progress,
                                    racer.Current.Progress, racer.Current.IsPodium});
    }
    const std::vector<int> before = Ranking(racers, &PlayerProgress::Previous);
    const std::vector<int> now = Ranking(racers, &PlayerProgress::Current);
    // With fewer than three racers at() would throw; the race's IsSound asks for as many.
    for (int place = 1; place <= VoruzoRiraTournamentData::PodiumCount; ++place) {
        const Accounts::Amount prize = wallet.AmountOf(race.GetRewardTransaction(place));
        board.PrizeChestStates.push_back({before.at(place - 1), now.at(place - 1), prize.Gold, prize.Energy});
    }
    return board;
}

} // namespace Chess::LiveOps

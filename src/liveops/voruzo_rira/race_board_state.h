#pragma once

#include "ui/framework/view/view_value.h"

namespace Chess::Accounts {
class Wallet;
}

namespace Chess::LiveOps {

class VoruzoRiraTournament;

struct RacePawnState {
    int AvatarId = 0;
    bool IsPlayer = false;
    bool IsWhite = false;
    /// Steps made when the board was last seen, and now.
    int PreviousProgress = 0;
    int Progress = 0;
    /// It becomes a queen.
    bool IsPodium = false;

    VIEW_FIELDS(AvatarId, IsPlayer, IsWhite, PreviousProgress, Progress, IsPodium)
};

/// The prize of a place, which stands at the track of whoever holds that place.
struct RacePrizeChestState {
    int PreviousTrackIndex = 0;
    int CurrentTrackIndex = 0;
    int Gold = 0;
    int Energy = 0;

    VIEW_FIELDS(PreviousTrackIndex, CurrentTrackIndex, Gold, Energy)
};

struct RaceBoardState {
    /// Squares, with the one at the start.
    int RaceTrackLength = 0;
    /// One for each track.
    std::vector<RacePawnState> PawnStates;
    /// From the first place to the third.
    std::vector<RacePrizeChestState> PrizeChestStates;

    static RaceBoardState Of(const VoruzoRiraTournament& race, Accounts::Wallet& wallet);

    VIEW_FIELDS(RaceTrackLength, PawnStates, PrizeChestStates)
};

} // namespace Chess::LiveOps

#pragma once

#include "ui/framework/view/view_value.h"

namespace Chess {
class Random;
}

namespace Chess::LiveOps {

class VadoveZadireTournament;

/// A point of an island, from its centre, in shares of its width and height.
struct IslandPoint {
    int Place = 0;
    double X = 0;
    double Y = 0;

    VIEW_FIELDS(Place, X, Y)
};

struct IslandPawnState {
    int AvatarId = 0;
    bool IsPlayer = false;
    /// It fades where it stands.
    bool IsEliminated = false;
    /// Where it stands, and then each point to which it hops.
    std::vector<IslandPoint> Path;

    VIEW_FIELDS(AvatarId, IsPlayer, IsEliminated, Path)
};

struct IslandBoardState {
    /// In the order in which they move: the player, the survivors, the dropouts.
    std::vector<IslandPawnState> PawnStates;
    /// The whole pool.
    int Gold = 0;
    int Energy = 0;

    static IslandBoardState Of(const VadoveZadireTournament& trip, Random& random);

    VIEW_FIELDS(PawnStates, Gold, Energy)
};

} // namespace Chess::LiveOps

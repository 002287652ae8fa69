#pragma once

#include "backend/clans/clan_store.h"
#include "backend/users/computer_players.h"

namespace Chess::Backend {

/// Sorts the computer players into clans at the backend's first start: one full, some middling and many
/// small, open and closed, each in its leader's country.
struct ComputerClans {
    /// More than a ranking shows, so that a new clan starts below its end.
    static constexpr int Count = 105;

    ComputerClans(Database& database, ComputerPlayers& players, ClanStore& clans);
};

} // namespace Chess::Backend

#pragma once

#include "runtime/clock.h"
#include "runtime/json.h"

namespace Chess::Backend {

class Arena;
class Database;
class GameApi;
class Leaderboards;
struct User;

/// Once an arena's games are over, each of its players has one grant: the prizes of their final rank.
/// The game itself credits them, so a grant that has been claimed is never listed again.
class ArenaPrizes {
public:
    ArenaPrizes(GameApi& api, Arena& arena, Leaderboards& boards, Database& database, Clock& clock);

private:
    Json ListUnclaimed(const User& caller, const Json& payload);
    /// Repeating it changes nothing. It refuses a grant that isn't the caller's.
    Json Claim(const User& caller, const Json& payload);

    Arena& _arena;
    Leaderboards& _boards;
    Database& _database;
    Clock& _clock;
};

} // namespace Chess::Backend

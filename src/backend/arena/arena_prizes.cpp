/*
 * Hands out arena prizes in two calls: listing creates the caller's grant if it is due and returns
 * those not yet claimed, and claiming marks them. No job runs when an edition ends, so a player
 * who never lists has no row. The prizes are stored with the grant, which keeps them as they were
 * when it was made.
 */
#include "backend/arena/arena_prizes.h"

#include "backend/arena/arena.h"
#include "backend/game_server/game_api.h"
#include "backend/http/refusal.h"
#include "backend/identity/secrets.h"
#include "backend/leaderboards/leaderboards.h"
#include "backend/storage/database.h"

namespace Chess::Backend {

ArenaPrizes::ArenaPrizes(GameApi& api, Arena& arena, Leaderboards& boards, Database& database, Clock& clock)
    : _arena(arena), _boards(boards), _database(database), _clock(clock) {
    _database.Define("arena prizes", {R"(CREATE TABLE arena_grants (
                                             id TEXT PRIMARY KEY, tournament_id TEXT NOT NULL,
                                             user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
                                             prizes TEXT NOT NULL, is_claimed INTEGER NOT NULL DEFAULT 0,
                                             UNIQUE (tournament_id, user_id)))"});
    api.AddRpc(Online::Rpcid::TournamentUserGrantedPrizeList,
               std::bind_front(&ArenaPrizes::ListUnclaimed, this));
    api.AddRpc(Online::Rpcid::PrizeClaimMultiple, std::bind_front(&ArenaPrizes::Claim, this));
}

Json ArenaPrizes::ListUnclaimed(const User& caller, const Json& payload) {
    const ArenaEdition edition = _arena.Edition(payload.get<Online::TournamentPayload>().TournamentId);
    const auto record = _boards.Find(edition.Id(), caller.GameId);
    // From EndActive on, Arena credits no more points, so the rank is final. Before that, or
    // without a record, no grant is made and the list stays empty.
    if (record && _clock.UtcNow() >= edition.EndActive()) {
        // The unique pair of tournament and user makes a repeated insert do nothing, so the first
        // grant keeps its id and its claimed mark.
        _database.Execute(
            "INSERT OR IGNORE INTO arena_grants (id, tournament_id, user_id, prizes) VALUES (?, ?, ?, ?)",
            NewUuid(), edition.Id(), caller.Id, Json(edition.PrizesFor(record->Rank)));
    }
    std::vector<Online::ArenaRewardsResponseEntry> grants;
    for (const Row& row : _database.Select(
             "SELECT * FROM arena_grants WHERE tournament_id = ? AND user_id = ? AND NOT is_claimed",
             edition.Id(), caller.Id)) {
        grants.push_back({row.Text("id"), row.Document("prizes").get<std::vector<Online::PrizeResource>>()});
    }
    return grants;
}

Json ArenaPrizes::Claim(const User& caller, const Json& payload) {
    for (const QString& id : payload.get<Online::PrizeClaimPayload>().GrantIds) {
        // A grant already claimed still matches, so claiming it twice succeeds. 0 rows means that
        // the id is unknown or belongs to another user.
        if (_database.Execute("UPDATE arena_grants SET is_claimed = 1 WHERE id = ? AND user_id = ?", id,
                              caller.Id) == 0) {
            throw Refusal(Code::NotFound, "No such grant.");
        }
    }
    return Json::object();
}

} // namespace Chess::Backend

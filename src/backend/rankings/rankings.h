#pragma once

#include "backend/rest/rest_api.h"
#include "online/protocol/ranking_records.h"

namespace Chess::Backend {

/// "/rankings": the rated players by Elo, of the world and of each country. No two share a position.
class Rankings {
public:
    Rankings(RestApi& api, Database& database, Users& users);

private:
    Json Page(const Request& request);
    Json EntriesOfActor(const Request& request);
    std::optional<Online::EloRankingEntry> EntryOf(const QString& userId, const QString& leaderboardId);

    Database& _database;
    Users& _users;
};

} // namespace Chess::Backend

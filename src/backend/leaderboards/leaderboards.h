#pragma once

#include "online/protocol/server_records.h"

namespace Chess::Backend {

class Database;
class GameApi;
struct Request;

/// Ranked scores on any number of boards, served as "/v2/leaderboard/{id}". A board exists once it has a
/// record. Ranks are unique and consecutive: of two equal scores, the one reached first ranks higher.
///
/// An owner is whatever id the wire uses, such as a user's `GameId`. Who adds records also removes them.
class Leaderboards {
public:
    using Record = Online::LeaderboardRecord;

    Leaderboards(Database& database, GameApi& api);

    /// Makes the owner's record if there is none.
    void Add(const QString& boardId, const QString& ownerId, const QString& username, qint64 points);
    /// From every board.
    void RemoveOwner(const QString& ownerId);

    std::optional<Record> Find(const QString& boardId, const QString& ownerId) const;
    int Size(const QString& boardId) const;
    /// Follows the request's "limit", "cursor" and "owner_ids".
    Online::LeaderboardRecordList Page(const QString& boardId, const Request& request) const;

private:
    std::vector<Record> Slice(const QString& boardId, int offset, int count) const;

    Database& _database;
};

} // namespace Chess::Backend

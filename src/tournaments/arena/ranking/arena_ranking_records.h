#pragma once

#include "account/users/user.h"
#include "online/protocol/server_records.h"

namespace Chess::Arena {

/// All that has been fetched of one ranking, batch after batch.
class ArenaRankingRecords {
public:
    using List = std::vector<Online::LeaderboardRecord>;

    static constexpr int MaxNumberOfRankingRecordsToDisplay = 50;

    /// Whose players a batch needs.
    static std::vector<QString> OwnerIdsOf(const Online::LeaderboardRecordList& batch);

    /// Of two records of one owner, or two players of one id, the first stays.
    void Add(const Online::LeaderboardRecordList& batch, const std::vector<Accounts::UserPtr>& players);

    /// With the player's own, however far down it is.
    int Count() const { return int(_all.size()); }
    /// The ends of the ranks that were paged through; 1 while there are none.
    int LowestRank() const;
    int HighestRank() const;
    /// The records from that rank on, as many as are shown at once, and the player's own in its place.
    List WindowFrom(int rank) const;
    bool HasRecordsBelowWindowFrom(int rank) const;
    /// Raises for a record whose player is unknown.
    const Accounts::User& OwnerOf(const Online::LeaderboardRecord& record) const;

    const QString& PrevCursor() const { return _lastBatch.PrevCursor; }
    const QString& NextCursor() const { return _lastBatch.NextCursor; }
    bool HasFirstPage() const { return _hasFirstPage; }
    bool HasLastPage() const { return _hasLastPage; }

private:
    int PositionOf(int rank) const;

    List _withoutOwner;
    List _all;
    Online::LeaderboardRecordList _lastBatch;
    std::map<QString, Accounts::UserPtr> _players;
    bool _hasFirstPage = false;
    bool _hasLastPage = false;
};

} // namespace Chess::Arena

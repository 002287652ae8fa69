/*
 * Merges fetched batches into sorted lists and cuts windows out of them. _withoutOwner holds only
 * what was paged through and gives the lowest and highest rank, so a player's own record at rank
 * 5000 doesn't pass for a rank reached by paging. _all adds the own record and serves Count and
 * the windows. Both rely on the order that Merged gives.
 */
#include "tournaments/arena/ranking/arena_ranking_records.h"

namespace Chess::Arena {

namespace {

using Record = Online::LeaderboardRecord;
using List = ArenaRankingRecords::List;

bool IsRanked(const Record& record) {
    return record.Rank > 0;
}

/// Each owner once, by rank, with the unranked last.
List Merged(List records, const List& more) {
    for (const Record& record : more) {
        if (std::ranges::count(records, record.OwnerId, &Record::OwnerId) == 0) {
            records.push_back(record);
        }
    }
    std::ranges::sort(records, {}, [](const Record& record) {
        // False sorts before true, which puts ranked records first. Name and id settle equal
        // ranks, so the order doesn't vary between merges.
        return std::tuple(!IsRanked(record), record.Rank, record.Username, record.OwnerId);
    });
    return records;
}

} // namespace

std::vector<QString> ArenaRankingRecords::OwnerIdsOf(const Online::LeaderboardRecordList& batch) {
    std::vector<QString> ids;
    // Owner records are included because the own row needs its player too; OwnerOf would throw
    // without it.
    std::ranges::transform(Merged(batch.Records, batch.OwnerRecords), std::back_inserter(ids),
                           &Record::OwnerId);
    return ids;
}

void ArenaRankingRecords::Add(const Online::LeaderboardRecordList& batch,
                              const std::vector<Accounts::UserPtr>& players) {
    _withoutOwner = Merged(std::move(_withoutOwner), batch.Records);
    // Rebuilt from the paged records, not from the old _all, where the own record of an earlier
    // batch would win over the new one.
    _all = Merged(_withoutOwner, batch.OwnerRecords);
    _lastBatch = batch;
    for (const Accounts::UserPtr& player : players) {
        _players.emplace(player->NakamaId(), player);
    }
    // Once an end was reached it stays known, even when later batches go the other way.
    _hasFirstPage |= batch.PrevCursor.isEmpty();
    _hasLastPage |= batch.NextCursor.isEmpty();
}

int ArenaRankingRecords::LowestRank() const {
    return _withoutOwner.empty() ? 1 : std::max(1, int(_withoutOwner.front().Rank));
}

int ArenaRankingRecords::HighestRank() const {
    // The last element won't do, since unranked records are sorted behind the highest rank.
    return _withoutOwner.empty() ? 1
                                 : std::max(1, int(std::ranges::max(_withoutOwner, {}, &Record::Rank).Rank));
}

List ArenaRankingRecords::WindowFrom(int rank) const {
    const int first = PositionOf(rank);
    const int end = std::min(Count(), first + MaxNumberOfRankingRecordsToDisplay);
    // The own record is merged in after the cut, so a window can exceed the 50 records.
    return Merged({_all.begin() + first, _all.begin() + end}, _lastBatch.OwnerRecords);
}

bool ArenaRankingRecords::HasRecordsBelowWindowFrom(int rank) const {
    // With 120 ranked records, a window from rank 71 starts at index 70 and reaches the end, so
    // nothing is below it.
    return PositionOf(rank) + MaxNumberOfRankingRecordsToDisplay < Count();
}

const Accounts::User& ArenaRankingRecords::OwnerOf(const Record& record) const {
    const auto player = _players.find(record.OwnerId);
    if (player == _players.end()) {
        throw std::runtime_error("No player for the record of " + record.OwnerId.toStdString());
    }
    return *player->second;
}

// The standings move between two batches, so the very rank may be missing.
int ArenaRankingRecords::PositionOf(int rank) const {
    // The count serves as an index because ranked records come first. With ranks 1, 2 and 4,
    // asking for 3 gives index 2, the record of rank 4.
    return int(std::ranges::count_if(
        _all, [&](const Record& record) { return IsRanked(record) && record.Rank < rank; }));
}

} // namespace Chess::Arena

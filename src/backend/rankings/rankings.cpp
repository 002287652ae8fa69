/*
 * Answers two questions about the Elo leaderboards: who stands on one page of a board, and where
 * one user stands on several boards. Positions aren't stored but worked out from the users table
 * at each request. Page numbers its rows from the offset, while EntryOf counts the players ahead
 * of a user. Both must keep to the same order, Elo downwards and then id upwards, or a user's own
 * entry would disagree with the page.
 */
#include "backend/rankings/rankings.h"

namespace Chess::Backend {
namespace {

constexpr int MaxPageSize = 100;

/// None for the world.
std::optional<QString> CountryOf(const QString& leaderboardId) {
    // Given no country, the helper yields the part that all country ids share; what follows it in
    // an id is the country code.
    const QString countryPrefix = Online::CountryEloLeaderboardId("");
    if (leaderboardId.startsWith(countryPrefix)) {
        return leaderboardId.mid(countryPrefix.size());
    }
    if (leaderboardId != Online::GlobalEloLeaderboardId) {
        throw Refusal(Code::NotFound, "No such leaderboard.");
    }
    return std::nullopt;
}

// The user must have an Elo, since it is dereferenced here. Page ensures this in its query and
// EntryOf by its early return.
Online::EloRankingEntry MakeEntry(const User& user, const QString& leaderboardId, int position) {
    return {user.Id, leaderboardId, position, *user.Elo, user.ToProfile()};
}

} // namespace

Rankings::Rankings(RestApi& api, Database& database, Users& users) : _database(database), _users(users) {
    api.Add(Method::Get, "/rankings/leaderboards/{id}/entries",
            [this](const User&, const Request& request) { return Page(request); });
    api.Add(Method::Get, "/rankings/leaderboard-entries",
            [this](const User&, const Request& request) { return EntriesOfActor(request); });
}

Json Rankings::Page(const Request& request) {
    const QString id = request.Path("id");
    // The cap leaves room for a full page: from the highest offset, 100 steps of the position
    // reach the largest int and don't overflow.
    const int offset = request.QueryCount("offset", 0, std::numeric_limits<int>::max() - MaxPageSize);
    const int limit = request.QueryCount("limit", MaxPageSize, MaxPageSize);
    // For the world the country is null, so coalesce compares the column with itself and the
    // filter drops out. The id settles ties, which keeps pages from overlapping.
    const auto rows = _database.Select(R"(SELECT * FROM users
                                          WHERE elo IS NOT NULL AND country_code = coalesce(?, country_code)
                                          ORDER BY elo DESC, id LIMIT ? OFFSET ?)",
                                       CountryOf(id), limit, offset);
    Online::OnlineEloRanking page;
    // The position is raised before use, so with offset 20 the first row gets position 21.
    for (int position = offset; const Row& row : rows) {
        page.EloRankingEntries.Entries.push_back(MakeEntry(Users::FromRow(row), id, ++position));
    }
    page.RequestedActorEloRankingEntry = EntryOf(request.Query("include_rank_for_actor"), id);
    return page;
}

Json Rankings::EntriesOfActor(const Request& request) {
    Online::OnlineEloRankingEntries found;
    // Boards where the user has no entry are skipped, but an unknown board id refuses the whole
    // request.
    for (const QString& leaderboardId : request.QueryList("leaderboard_ids[]")) {
        if (const auto entry = EntryOf(request.Query("actor_id"), leaderboardId)) {
            found.EloRankingEntries.Entries.push_back(*entry);
        }
    }
    return Envelope(found);
}

std::optional<Online::EloRankingEntry> Rankings::EntryOf(const QString& userId,
                                                         const QString& leaderboardId) {
    // This comes before the user lookup, so an unknown board is refused even when the user doesn't
    // exist.
    const std::optional<QString> country = CountryOf(leaderboardId);
    const std::optional<User> user = _users.Find(userId);
    if (!user || !user->Elo || (country && country != user->CountryCode)) {
        return std::nullopt;
    }
    // With three players of higher Elo and one of equal Elo but smaller id, the count is 4 and the
    // position 5. Unrated players drop out, as comparisons with a null elo are never true.
    const auto ahead = _database.SelectOne(R"(SELECT count(*) AS count FROM users
                                              WHERE country_code = coalesce(?, country_code)
                                                  AND (elo > ? OR (elo = ? AND id < ?)))",
                                           country, user->Elo, user->Elo, user->Id);
    return MakeEntry(*user, leaderboardId, ahead->Int("count") + 1);
}

} // namespace Chess::Backend

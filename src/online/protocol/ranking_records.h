/*
 * Carries ranking lines between JSON and plain values. EloRankingEntries wraps the list under
 * "entries", and the two reply types put that wrapper under "data", either for one player's lines
 * or for a page with a requested player's own line beside it. The ids at the top name the global
 * board and the boards of single countries.
 */
#pragma once

// The Elo rankings.

#include "online/protocol/user_records.h"

namespace Chess::Online {

constexpr auto GlobalEloLeaderboardId = "uelo";

// A comma joins the two parts, so "PL" gives "uelo,PL". The country code goes in as it stands,
// case included.
inline QString CountryEloLeaderboardId(const QString& countryCode) {
    return QString(GlobalEloLeaderboardId) + ',' + countryCode;
}

struct EloRankingEntry {
    QString ActorId;
    QString LeaderboardId;
    /// From 1.
    int Position = 0;
    int Score = 0;
    UserProfileDto User;

    bool operator==(const EloRankingEntry&) const = default;
    void VisitMembers(auto& visit) {
        visit("actor_id", ActorId);
        visit("leaderboard_id", LeaderboardId);
        visit("position", Position);
        visit("score", Score);
        visit("user", User);
    }
};

struct EloRankingEntries {
    std::vector<EloRankingEntry> Entries;

    bool operator==(const EloRankingEntries&) const = default;
    void VisitMembers(auto& visit) { visit("entries", Entries); }
};

/// The entries of one player. On the wire "data" is therefore doubled.
struct OnlineEloRankingEntries {
    Online::EloRankingEntries EloRankingEntries;

    bool operator==(const OnlineEloRankingEntries&) const = default;
    void VisitMembers(auto& visit) { visit("data", EloRankingEntries); }
};

/// One page of a ranking.
struct OnlineEloRanking {
    Online::EloRankingEntries EloRankingEntries;
    // Stays empty when "requested_rank" is missing or null.
    std::optional<EloRankingEntry> RequestedActorEloRankingEntry;

    bool operator==(const OnlineEloRanking&) const = default;
    void VisitMembers(auto& visit) {
        visit("data", EloRankingEntries);
        visit("requested_rank", RequestedActorEloRankingEntry);
    }
};

} // namespace Chess::Online

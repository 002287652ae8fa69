/*
 * Answers what a player may read about clans, over three GET routes and two RPCs that the
 * constructor registers. A handler takes its parameters from the request, asks ClanStore and wraps
 * the answer in a wire record; it changes nothing. The handlers capture this object, so it must
 * live as long as the API may call them.
 */
#include "backend/clans/clan_directory.h"

#include "backend/http/refusal.h"

namespace Chess::Backend {

namespace {

constexpr int MaxPageSize = 100;
constexpr int SuggestionCount = 50;
constexpr std::size_t MaxIdsPerRequest = 200;
constexpr qsizetype MaxPatternLength = 128;

// Without a "state" the fallback is the seat's own role, so the seat passes. With "state=3"
// applicants alone pass.
bool PassesStateFilter(const ClanSeat& seat, const Request& request) {
    return request.QueryNumber("state").value_or(int(seat.Role)) == int(seat.Role);
}

} // namespace

ClanDirectory::ClanDirectory(GameApi& api, ClanStore& clans, Users& users, Realtime& realtime)
    : _clans(clans), _users(users), _realtime(realtime) {
    api.Add(Method::Get, "/v2/group",
            [this](const User&, const Request& request) { return Search(request); });
    api.Add(Method::Get, "/v2/group/{clan}/user",
            [this](const User&, const Request& request) { return Members(request); });
    api.Add(Method::Get, "/v2/user/{user}/group",
            [this](const User&, const Request& request) { return ClansOfUser(request); });
    api.AddRpc(Online::Rpcid::ClansGetByIds,
               [this](const User&, const Json& payload) { return ByIds(payload); });
    api.AddRpc(Online::Rpcid::ClansGetSuggested, [this](const User& caller, const Json&) {
        return Json(_clans.Suggest(caller.CountryCode, SuggestionCount));
    });
}

Json ClanDirectory::Search(const Request& request) const {
    const QString pattern = request.Query("name");
    // An empty name becomes "%", which matches any clan, so the best clans are listed.
    return Online::GroupList{_clans.Search(pattern.isEmpty() ? "%" : Limited(pattern, MaxPatternLength),
                                           request.QueryCount("limit", MaxPageSize, MaxPageSize))};
}

Json ClanDirectory::ByIds(const Json& payload) const {
    const Online::TextList ids = payload.get<Online::ClanIdsPayload>().Ids;
    // Counts the ids as sent, before repeated ones are dropped.
    Require(ids.size() <= MaxIdsPerRequest, "Too many ids.");
    std::vector<Online::ClanData> found;
    // The set answers a repeated id once, and leaves the order of the reply undefined. An unknown
    // id is skipped, not refused.
    for (const QString& id : QSet<QString>(ids.begin(), ids.end())) {
        if (const auto clan = _clans.Find(id)) {
            found.push_back(*clan);
        }
    }
    return found;
}

Json ClanDirectory::ClansOfUser(const Request& request) const {
    Online::UserGroupList list;
    // The path holds a game id, while seats are kept by the user's own id. A player has one seat
    // at most, so the list has one entry or none.
    const auto seat = _clans.SeatOf(_users.GetByGameId(request.Path("user")).Id);
    if (seat && PassesStateFilter(*seat, request)) {
        list.UserGroups.push_back({_clans.Get(seat->ClanId), int(seat->Role)});
    }
    return list;
}

Json ClanDirectory::Members(const Request& request) const {
    const int limit = request.QueryCount("limit", MaxPageSize, MaxPageSize);
    Online::GroupUserList list;
    // Get refuses an unknown clan, which would otherwise look like an empty one. The limit counts
    // seats that passed the filter: with "state=3" and a limit of 1, the answer is the first
    // applicant, not the leader.
    for (const ClanSeat& seat : _clans.SeatsIn(_clans.Get(request.Path("clan")).Id)) {
        if (PassesStateFilter(seat, request) && std::ssize(list.GroupUsers) < limit) {
            list.GroupUsers.push_back(
                {seat.Player.ToServerUser(_realtime.IsOnline(seat.Player.Id)), int(seat.Role)});
        }
    }
    return list;
}

} // namespace Chess::Backend

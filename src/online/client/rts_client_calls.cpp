#include "online/client/rts_client.h"

#include "core/log/log.h"

namespace Chess::Online {
namespace {

using namespace HttpMethod;

template <class T>
Task<T> As(Task<Json> answer) {
    co_return (co_await answer).template get<T>();
}

template <class T, class Member>
Task<Member> MemberOf(Member T::* member, Task<Json> answer) {
    co_return (co_await answer).template get<T>().*member;
}

Query RecordsQuery(const TextList& ownerIds, int limit, const QString& cursor, std::optional<qint64> expiry) {
    return Query()
        .AddEach("owner_ids", ownerIds)
        .Add("limit", limit)
        .AddUnlessEmpty("cursor", cursor)
        .AddIfGiven("expiry", expiry);
}

/// The memberships of a player or of a clan are listed from an empty cursor, which is sent as such.
Query MembershipQuery(int limit, std::optional<int> state) {
    return Query().Add("limit", limit).AddIfGiven("state", state).Add("cursor", QString());
}

QString TournamentPath(const QString& tournamentId) {
    return "/v2/tournament/" + Segment(tournamentId);
}

} // namespace

Task<NetworkUser> RtsClient::GetUser(std::stop_token token) {
    const Json answer = co_await ExecuteCallAsync(ServerCall{Get, "/v2/account"}, {OwnRetry(), token, token});
    co_return NetworkUser(answer.get<ServerAccount>().User);
}

Task<> RtsClient::UpdateUser(QString userName, QString lang, int avatarId, std::stop_token token) {
    const UpdateAccountRequest body{userName, QString::number(avatarId), lang};
    co_await ExecuteCallAsync({Put, "/v2/account", {}, Json(body)}, {OwnRetry(), token, token});
}

Task<std::vector<ServerUser>> RtsClient::GetUsersFromNakamaIds(TextList nakamaIds, std::stop_token token) {
    const ServerCall call{Get, "/v2/user", Query().AddEach("ids", nakamaIds)};
    return MemberOf(&ServerUserList::Users, ExecuteCallAsync(call, {.RequestToken = token}));
}

Task<> RtsClient::AddFriend(TextList ids, TextList names, std::stop_token token) {
    return ChangeFriends(Post, "/v2/friend", ids, names, token);
}

Task<> RtsClient::RemoveFriend(TextList ids, TextList names, std::stop_token token) {
    return ChangeFriends(Delete, "/v2/friend", ids, names, token);
}

Task<> RtsClient::BlockFriend(TextList ids, TextList names, std::stop_token token) {
    return ChangeFriends(Post, "/v2/friend/block", ids, names, token);
}

Task<> RtsClient::ChangeFriends(const char* method, QString path, TextList ids, TextList names,
                                std::stop_token token) {
    const ServerCall call{method, path, Query().AddEach("ids", ids).AddEach("usernames", names)};
    co_await ExecuteCallAsync(call, {OwnRetry(), token, token});
}

Task<FriendList> RtsClient::ListFriends(QString cursor, int amount, std::stop_token token) {
    const ServerCall call{Get, "/v2/friend", Query().Add("limit", amount).AddUnlessEmpty("cursor", cursor)};
    return As<FriendList>(ExecuteCallAsync(call, {OwnRetry(), token, token}));
}

Task<ChannelMessageList> RtsClient::ListMessagesInChannel(QString channelId, std::stop_token token,
                                                          int limit) {
    const ServerCall call{Get, "/v2/channel/" + Segment(channelId),
                          Query().Add("limit", limit).Add("forward", "false")};
    return As<ChannelMessageList>(ExecuteCallAsync(call, {.RequestToken = token}));
}

Task<std::vector<ServerTournament>> RtsClient::FetchTournamentData(std::optional<qint64> startTime,
                                                                   std::optional<qint64> endTime,
                                                                   int categoryStart, int categoryEnd,
                                                                   int limit) {
    const Query query = Query()
                            .Add("category_start", categoryStart)
                            .Add("category_end", categoryEnd)
                            .AddIfGiven("start_time", startTime)
                            .AddIfGiven("end_time", endTime)
                            .Add("limit", limit);
    return MemberOf(&TournamentList::Tournaments, ExecuteCallAsync({Get, "/v2/tournament", query}, {}));
}

Task<> RtsClient::JoinTournament(QString arenaTournamentId) {
    Log::Info(Format("Joining {0} tournament with user {1}", arenaTournamentId, UserId()));
    co_await ExecuteCallAsync({Post, TournamentPath(arenaTournamentId) + "/join"}, {});
}

Task<LeaderboardRecordList> RtsClient::ListTournamentRecords(QString tournamentId, bool withUserRecords,
                                                             std::optional<qint64> tournamentEndTimestamp,
                                                             int limit, QString cursor,
                                                             std::stop_token canceller) {
    // The owner is taken after the login: before it a first call would ask with an empty id, which the
    // server refuses.
    const auto makeCall = [=](const QString& userId) {
        const TextList ownerIds = withUserRecords ? TextList{userId} : TextList();
        return ServerCall{Get, TournamentPath(tournamentId),
                          RecordsQuery(ownerIds, limit, cursor, tournamentEndTimestamp)};
    };
    return As<LeaderboardRecordList>(ExecuteCallAsync(makeCall, {.RequestToken = canceller}));
}

Task<std::vector<LeaderboardRecord>>
RtsClient::ListTournamentRecordsAroundOwnerAsync(QString arenaTournamentId) {
    const auto makeCall = [=](const QString& userId) {
        return ServerCall{Get, TournamentPath(arenaTournamentId) + "/owner/" + Segment(userId),
                          Query().Add("limit", MinimalAcceptableLeadearboardListSize)};
    };
    return MemberOf(&LeaderboardRecordList::Records, ExecuteCallAsync(makeCall, {}));
}

Task<LeaderboardRecordList> RtsClient::ListLeaderboardRecordsAsync(QString leaderboardId,
                                                                   std::stop_token token, TextList ownerIds,
                                                                   std::optional<qint64> expiry, int limit,
                                                                   QString cursor) {
    const ServerCall call{Get, "/v2/leaderboard/" + Segment(leaderboardId),
                          RecordsQuery(ownerIds, limit, cursor, expiry)};
    return As<LeaderboardRecordList>(ExecuteCallAsync(call, {OwnRetry(), token}));
}

Task<std::vector<UserGroup>> RtsClient::ListUserClans(int limit, std::optional<int> state,
                                                      std::stop_token token) {
    const auto makeCall = [=](const QString& userId) {
        return ServerCall{Get, "/v2/user/" + Segment(userId) + "/group", MembershipQuery(limit, state)};
    };
    return MemberOf(&UserGroupList::UserGroups, ExecuteCallAsync(makeCall, {OwnRetry(), token}));
}

Task<std::vector<ServerGroup>> RtsClient::ListClans(QString searchName, int limit, std::stop_token token) {
    const ServerCall call{Get, "/v2/group", Query().AddUnlessEmpty("name", searchName).Add("limit", limit)};
    return MemberOf(&GroupList::Groups, ExecuteCallAsync(call, {OwnRetry(), token}));
}

Task<std::vector<GroupUser>> RtsClient::ListClanMembers(QString clanId, int limit, std::optional<int> state,
                                                        std::stop_token token) {
    const ServerCall call{Get, "/v2/group/" + Segment(clanId) + "/user", MembershipQuery(limit, state)};
    return MemberOf(&GroupUserList::GroupUsers, ExecuteCallAsync(call, {OwnRetry(), token}));
}

Task<> RtsClient::JoinClan(QString clanId, std::stop_token token) {
    return ChangeClan(clanId, "/join", {}, token);
}

Task<> RtsClient::KickMember(QString clanId, QString userId, std::stop_token token) {
    return ChangeClan(clanId, "/kick", {userId}, token);
}

Task<> RtsClient::AcceptMember(QString clanId, QString userId, std::stop_token token) {
    return ChangeClan(clanId, "/add", {userId}, token);
}

Task<> RtsClient::ChangeClan(QString clanId, const char* action, TextList userIds, std::stop_token token) {
    const ServerCall call{Post, "/v2/group/" + Segment(clanId) + action,
                          Query().AddEach("user_ids", userIds)};
    co_await ExecuteCallAsync(call, {OwnRetry(), token});
}

} // namespace Chess::Online

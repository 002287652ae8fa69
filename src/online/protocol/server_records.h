/*
 * Gives the bodies of requests and answers a typed form: sessions, accounts, friends, tournaments,
 * leaderboards, chat and clans. RecordReader fills these structs by the names in VisitMembers, and
 * the JSON serializer writes them by the same names. A member missing from an answer leaves its
 * field at the default, so an empty text, 0 or false may also mean that nothing was sent. The list
 * types hold their vector under a named member, because the calls exchange objects and not bare
 * arrays.
 */
#pragma once

// What the game server's HTTP calls send and answer. Times are RFC 3339 texts unless said otherwise.

#include "online/protocol/record.h"

namespace Chess::Online {

/// The gRPC numbering, in which the game server says why it refused.
enum class StatusCode {
    // The gaps are gRPC codes without an enumerator here. RecordReader casts the number without
    // comparing it to this list, so a 4 is kept as a StatusCode that equals none of these names,
    // and a switch must expect that. There is no ValueNames for this enum, so a code sent as a
    // name doesn't fit.
    Ok = 0,
    InvalidArgument = 3,
    NotFound = 5,
    AlreadyExists = 6,
    PermissionDenied = 7,
    ResourceExhausted = 8,
    FailedPrecondition = 9,
    Internal = 13,
    Unavailable = 14,
    Unauthenticated = 16,
};

/// The body of a refused call.
struct ServerError {
    // Also what remains when the body has no readable code, so Ok in this record doesn't show that
    // the call succeeded.
    StatusCode Code = StatusCode::Ok;
    QString Message;

    bool operator==(const ServerError&) const = default;
    void VisitMembers(auto& visit) {
        visit("code", Code);
        visit("message", Message);
    }
};

struct LoginRequest {
    /// The whole identity ID token.
    QString Id;
    // Written even when empty, as an empty object.
    TextMap Vars;

    bool operator==(const LoginRequest&) const = default;
    void VisitMembers(auto& visit) {
        visit("id", Id);
        visit("vars", Vars);
    }
};

struct RefreshRequest {
    QString Token;
    TextMap Vars;

    bool operator==(const RefreshRequest&) const = default;
    void VisitMembers(auto& visit) {
        visit("token", Token);
        visit("vars", Vars);
    }
};

/// The answer to a login or a refresh.
struct SessionTokens {
    // Stays false when the answer leaves it out.
    bool Created = false;
    QString Token;
    QString RefreshToken;

    bool operator==(const SessionTokens&) const = default;
    void VisitMembers(auto& visit) {
        visit("created", Created);
        visit("token", Token);
        visit("refresh_token", RefreshToken);
    }
};

/// The claims of a session token or a refresh token.
struct SessionClaims {
    QString UserId;
    QString Username;
    TextMap Vars;
    /// Unix seconds.
    int ExpiresAt = 0;

    bool operator==(const SessionClaims&) const = default;
    void VisitMembers(auto& visit) {
        // Tokens use short claim names, so these differ from the "username" and "vars" of the
        // other records.
        visit("uid", UserId);
        visit("usn", Username);
        visit("vrs", Vars);
        // A token without this claim leaves 0, the start of 1970, which any comparison with the
        // present time takes as long expired.
        visit("exp", ExpiresAt);
    }
};

struct ServerUser {
    QString Id;
    QString Username;
    QString DisplayName;
    QString AvatarUrl;
    QString LangTag;
    /// The country code.
    QString Location;
    /// JSON with "fruid", "avatar_id", "vip" and "golden_frame".
    QString Metadata;
    bool Online = false;

    bool operator==(const ServerUser&) const = default;
    void VisitMembers(auto& visit) {
        visit("id", Id);
        visit("username", Username);
        visit("display_name", DisplayName);
        visit("avatar_url", AvatarUrl);
        visit("lang_tag", LangTag);
        visit("location", Location);
        // A text that holds JSON, not a nested object: it is read as a plain string here and needs
        // a second parse to get at its members.
        visit("metadata", Metadata);
        visit("online", Online);
    }
};

struct ServerAccount {
    ServerUser User;

    bool operator==(const ServerAccount&) const = default;
    void VisitMembers(auto& visit) { visit("user", User); }
};

struct UpdateAccountRequest {
    // An optional without a value is left out of the JSON, so a request can name just what should
    // change: with only LangTag set to "en" the body is {"lang_tag":"en"}. A text that is set but
    // empty is still sent, which is not the same as leaving it out.
    std::optional<QString> Username;
    std::optional<QString> AvatarUrl;
    std::optional<QString> LangTag;

    bool operator==(const UpdateAccountRequest&) const = default;
    void VisitMembers(auto& visit) {
        visit("username", Username);
        visit("avatar_url", AvatarUrl);
        visit("lang_tag", LangTag);
    }
};

struct ServerUserList {
    // A forgiving reader drops elements that aren't objects, so the list can be shorter than the
    // one sent. A strict one raises at the first of them.
    std::vector<ServerUser> Users;

    bool operator==(const ServerUserList&) const = default;
    void VisitMembers(auto& visit) { visit("users", Users); }
};

struct ServerFriend {
    ServerUser User;
    /// 0 mutual, 1 invitation sent, 2 invitation received, 3 blocked.
    int State = 0;

    bool operator==(const ServerFriend&) const = default;
    void VisitMembers(auto& visit) {
        visit("user", User);
        // When the member is missing, the default 0 stands, which reads as a mutual friend.
        visit("state", State);
    }
};

struct FriendList {
    std::vector<ServerFriend> Friends;
    QString Cursor;

    bool operator==(const FriendList&) const = default;
    void VisitMembers(auto& visit) {
        visit("friends", Friends);
        visit("cursor", Cursor);
    }
};

struct ServerTournament {
    QString Id;
    int Category = 0;
    bool CanEnter = false;
    int Size = 0;
    QString Metadata;
    // The three times from here on stay texts and must be parsed before they can be compared with
    // StartActive and EndActive, which are numbers.
    QString CreateTime;
    QString StartTime;
    QString EndTime;
    /// These two in Unix seconds.
    int StartActive = 0;
    int EndActive = 0;

    bool operator==(const ServerTournament&) const = default;
    void VisitMembers(auto& visit) {
        visit("id", Id);
        visit("category", Category);
        visit("can_enter", CanEnter);
        visit("size", Size);
        visit("metadata", Metadata);
        visit("create_time", CreateTime);
        visit("start_time", StartTime);
        visit("end_time", EndTime);
        visit("start_active", StartActive);
        visit("end_active", EndActive);
    }
};

struct TournamentList {
    std::vector<ServerTournament> Tournaments;

    bool operator==(const TournamentList&) const = default;
    void VisitMembers(auto& visit) { visit("tournaments", Tournaments); }
};

/// A line of a leaderboard or a tournament.
struct LeaderboardRecord {
    QString OwnerId;
    QString Username;
    /// None when the server leaves it empty.
    std::optional<qint64> Score;
    /// From 1; 0 when unranked.
    qint64 Rank = 0;

    bool operator==(const LeaderboardRecord&) const = default;
    void VisitMembers(auto& visit) {
        visit("owner_id", OwnerId);
        visit("username", Username);
        // Goes through the reader's overload for an optional qint64: "1500" gives 1500, while ""
        // and null give no score. That keeps a real score of 0 apart from none. Without a score
        // the member isn't written at all.
        visit("score", Score);
        // Here an empty text reads as 0, which already means unranked, so no optional is needed.
        // Null doesn't fit a plain qint64, though.
        visit("rank", Rank);
    }
};

/// A page of records. A cursor is empty at its end of the list.
struct LeaderboardRecordList {
    std::vector<LeaderboardRecord> Records;
    std::vector<LeaderboardRecord> OwnerRecords;
    QString NextCursor;
    QString PrevCursor;

    bool operator==(const LeaderboardRecordList&) const = default;
    void VisitMembers(auto& visit) {
        visit("records", Records);
        visit("owner_records", OwnerRecords);
        visit("next_cursor", NextCursor);
        visit("prev_cursor", PrevCursor);
    }
};

struct ChannelMessage {
    QString ChannelId;
    QString MessageId;
    int Code = 0;
    QString SenderId;
    QString Username;
    /// See `ChatEncoder`.
    QString Content;
    QString CreateTime;

    bool operator==(const ChannelMessage&) const = default;
    void VisitMembers(auto& visit) {
        visit("channel_id", ChannelId);
        visit("message_id", MessageId);
        visit("code", Code);
        visit("sender_id", SenderId);
        visit("username", Username);
        visit("content", Content);
        visit("create_time", CreateTime);
    }
};

struct ChannelMessageList {
    std::vector<ChannelMessage> Messages;

    bool operator==(const ChannelMessageList&) const = default;
    void VisitMembers(auto& visit) { visit("messages", Messages); }
};

/// A clan.
struct ServerGroup {
    QString Id;
    QString Name;
    QString LangTag;
    QString AvatarUrl;
    bool Open = false;
    int MaxCount = 0;
    /// The number of members.
    int EdgeCount = 0;
    QString Metadata;
    QString CreateTime;
    QString CreatorId;
    QString Description;
    QString UpdateTime;

    bool operator==(const ServerGroup&) const = default;
    // The clan functions in rpc_records.h use this type too, as ClanData, so a changed member name
    // affects their answers as well as the group lists.
    void VisitMembers(auto& visit) {
        visit("id", Id);
        visit("name", Name);
        visit("lang_tag", LangTag);
        visit("avatar_url", AvatarUrl);
        visit("open", Open);
        visit("max_count", MaxCount);
        visit("edge_count", EdgeCount);
        visit("metadata", Metadata);
        visit("create_time", CreateTime);
        visit("creator_id", CreatorId);
        visit("description", Description);
        visit("update_time", UpdateTime);
    }
};

struct GroupList {
    std::vector<ServerGroup> Groups;

    bool operator==(const GroupList&) const = default;
    void VisitMembers(auto& visit) { visit("groups", Groups); }
};

struct UserGroup {
    // The state belongs to the player's tie to the group, so it sits beside the group and not in
    // it. GroupUser does the same from the other side, with the user in place of the group.
    ServerGroup Group;
    /// 0 owner, 1 admin, 2 member, 3 asked to join.
    int State = 0;

    bool operator==(const UserGroup&) const = default;
    void VisitMembers(auto& visit) {
        visit("group", Group);
        // When the member is missing, the default 0 stands, which reads as owner.
        visit("state", State);
    }
};

struct UserGroupList {
    std::vector<UserGroup> UserGroups;

    bool operator==(const UserGroupList&) const = default;
    void VisitMembers(auto& visit) { visit("user_groups", UserGroups); }
};

struct GroupUser {
    ServerUser User;
    /// As in `UserGroup`.
    int State = 0;

    bool operator==(const GroupUser&) const = default;
    void VisitMembers(auto& visit) {
        visit("user", User);
        visit("state", State);
    }
};

struct GroupUserList {
    std::vector<GroupUser> GroupUsers;

    bool operator==(const GroupUserList&) const = default;
    void VisitMembers(auto& visit) { visit("group_users", GroupUsers); }
};

/// The call of a server function over the socket, and the answer to any call of one.
struct RpcMessage {
    QString Id;
    // A text and not a nested object, so a payload record must first be written out as JSON text:
    // a ClanLeavePayload for "c1" becomes the string {"clan_id":"c1"}. A reply likewise needs a
    // second parse. Without a value the member is left out.
    std::optional<QString> Payload;

    bool operator==(const RpcMessage&) const = default;
    void VisitMembers(auto& visit) {
        visit("id", Id);
        visit("payload", Payload);
    }
};

} // namespace Chess::Online

/*
 * Declares the records that the realtime socket exchanges: joining a match and passing its state,
 * joining a channel and writing in it, and hearing of presences and notifications. Each
 * VisitMembers pairs the wire keys with the fields and hands the visitor the fields themselves,
 * not copies, so the key strings, not the C++ names, are the contract with the server.
 * UserPresence and ServerNotification are building blocks nested in the other records. Equality is
 * defaulted throughout and so covers every field of a record.
 */
#pragma once

// What travels over the realtime socket. A frame is {"cid"?, NAME: record}; each record gives its NAME.

#include "online/protocol/server_records.h"

namespace Chess::Online {

/// Refusals that are the server's considered answer; any other socket error counts as a network failure.
namespace SocketErrorText {
// The wording, capitals included, is what marks a refusal: an error text that differs from these
// in any letter falls on the network failure side.
constexpr auto InvalidMatchId = "Invalid match ID";
constexpr auto MatchNotFound = "Match not found";
constexpr auto InvalidChannelTarget = "Invalid channel target";
} // namespace SocketErrorText

/// "error"
struct SocketError {
    int Code = 0;
    QString Message;

    bool operator==(const SocketError&) const = default;
    void VisitMembers(auto& visit) {
        visit("code", Code);
        visit("message", Message);
    }
};

// Equality takes in SessionId and Status, so one user in two sessions, or before and after a
// change of status, gives unequal presences. To ask whether two presences are the same user,
// compare UserId alone.
struct UserPresence {
    QString UserId;
    QString SessionId;
    QString Username;
    /// See `ChatEncoder`.
    QString Status;

    bool operator==(const UserPresence&) const = default;
    void VisitMembers(auto& visit) {
        visit("user_id", UserId);
        visit("session_id", SessionId);
        visit("username", Username);
        visit("status", Status);
    }
};

/// "match_join"
struct MatchJoinRequest {
    QString MatchId;
    TextMap Metadata;

    bool operator==(const MatchJoinRequest&) const = default;
    void VisitMembers(auto& visit) {
        visit("match_id", MatchId);
        visit("metadata", Metadata);
    }
};

/// "match"
struct JoinedMatch {
    // Travels as "match_id", whereas the Id of JoinedChannel travels as plain "id".
    QString Id;
    bool Authoritative = false;
    int Size = 0;
    std::vector<UserPresence> Presences;
    UserPresence Self;

    bool operator==(const JoinedMatch&) const = default;
    void VisitMembers(auto& visit) {
        visit("match_id", Id);
        visit("authoritative", Authoritative);
        visit("size", Size);
        visit("presences", Presences);
        visit("self", Self);
    }
};

/// "match_data_send" and "match_data"
struct MatchState {
    QString MatchId;
    qint64 OpCode = 0;
    // Raw bytes, handed to the visitor as they stand under the key "data"; any text form that a
    // frame needs is up to the visitor.
    QByteArray State;

    bool operator==(const MatchState&) const = default;
    void VisitMembers(auto& visit) {
        visit("match_id", MatchId);
        visit("op_code", OpCode);
        visit("data", State);
    }
};

// Numbered from 1, so a zeroed value is no channel type; a field of this type needs an explicit
// default, as in ChannelJoinRequest.
enum class ChannelType { Room = 1, DirectMessage = 2, Group = 3 };

/// "channel_join"
struct ChannelJoinRequest {
    QString Target;
    ChannelType Type = ChannelType::Room;
    // Both flags are off unless the sender sets them, so a request that fills in only Target asks
    // for a visible room without persistence.
    bool Persistence = false;
    bool Hidden = false;

    bool operator==(const ChannelJoinRequest&) const = default;
    void VisitMembers(auto& visit) {
        visit("target", Target);
        visit("type", Type);
        visit("persistence", Persistence);
        visit("hidden", Hidden);
    }
};

/// "channel"
struct JoinedChannel {
    QString Id;
    std::vector<UserPresence> Presences;
    UserPresence Self;

    bool operator==(const JoinedChannel&) const = default;
    void VisitMembers(auto& visit) {
        visit("id", Id);
        visit("presences", Presences);
        visit("self", Self);
    }
};

/// "channel_message_send"
struct ChannelMessageRequest {
    // The Id of a JoinedChannel, not the Target that was given to ChannelJoinRequest; the channel
    // has to be joined before this is known.
    QString ChannelId;
    QString Content;

    bool operator==(const ChannelMessageRequest&) const = default;
    void VisitMembers(auto& visit) {
        visit("channel_id", ChannelId);
        visit("content", Content);
    }
};

/// "channel_message_ack"
struct ChannelMessageAck {
    QString ChannelId;
    // ChannelMessageRequest carries no id for its message, so the sender first learns it here.
    QString MessageId;
    int Code = 0;
    QString CreateTime;

    bool operator==(const ChannelMessageAck&) const = default;
    void VisitMembers(auto& visit) {
        visit("channel_id", ChannelId);
        visit("message_id", MessageId);
        visit("code", Code);
        visit("create_time", CreateTime);
    }
};

/// "status": those of the followed users who are online.
struct StatusReply {
    std::vector<UserPresence> Presences;

    bool operator==(const StatusReply&) const = default;
    void VisitMembers(auto& visit) { visit("presences", Presences); }
};

/// "status_presence_event"
struct StatusPresenceEvent {
    // Changes to the picture that StatusReply gave, not a full list: a user found in neither
    // vector is simply unchanged.
    std::vector<UserPresence> Joins;
    std::vector<UserPresence> Leaves;

    bool operator==(const StatusPresenceEvent&) const = default;
    void VisitMembers(auto& visit) {
        visit("joins", Joins);
        visit("leaves", Leaves);
    }
};

// Code is what tells the kinds apart, with the values of NotificationCode: 20 is a friend
// invitation, -4 an accepted request to join a clan. CreateTime is text, unlike the Unix seconds
// of MatchInvitationPayload.
struct ServerNotification {
    QString Id;
    QString Subject;
    QString Content;
    int Code = 0;
    QString SenderId;
    QString CreateTime;
    bool Persistent = false;

    bool operator==(const ServerNotification&) const = default;
    void VisitMembers(auto& visit) {
        visit("id", Id);
        visit("subject", Subject);
        visit("content", Content);
        visit("code", Code);
        visit("sender_id", SenderId);
        visit("create_time", CreateTime);
        visit("persistent", Persistent);
    }
};

/// "notifications"
struct NotificationList {
    std::vector<ServerNotification> Notifications;

    bool operator==(const NotificationList&) const = default;
    void VisitMembers(auto& visit) { visit("notifications", Notifications); }
};

} // namespace Chess::Online

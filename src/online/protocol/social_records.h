#pragma once

#include "online/protocol/record.h"

// What the game server says of friends and clans by notification and by push.
namespace Chess::Online {

namespace NotificationCode {
/// The server's notice that a player was let into a group: here, that a request to join a closed clan was
/// accepted.
constexpr int ClanUserAdded = -4;
constexpr int FriendChallenged = 1;
constexpr int FriendChallengeAccepted = 2;
constexpr int FriendChallengeRejected = 3;
constexpr int FriendInvite = 20;
constexpr int FriendInviteAccepted = 21;
constexpr int ClanUserKicked = 30;
constexpr int ClanModerationAccepted = 31;
constexpr int ClanModerationRejected = 32;
} // namespace NotificationCode

/// The "type" of a push message.
namespace PushNotificationTypes {
constexpr auto MinichatSendMessage = "minichat/send-message";
constexpr auto FriendsChatMessage = "friends/chat-message";
constexpr auto FriendsGameInvitation = "friends/game-invitation";
constexpr auto ClanAcceptedByModeration = "clans/clan-accepted-by-moderation";
constexpr auto ClanRejectedByModeration = "clans/clan-rejected-by-moderation";
constexpr auto ClanMemberKicked = "clans/member-kicked";
} // namespace PushNotificationTypes

/// How another user stands to a player, as `ServerFriend::State` numbers it.
enum class RelationshipStatus { Mutual = 0, RequestSent = 1, RequestReceived = 2, Blocked = 3 };

/// The content of a challenge.
struct MatchInvitationPayload {
    QString Token;
    QString RoomId;
    QString InviterId;
    /// When the invitation ends, in Unix seconds.
    int InvitationTimeStamp = 0;

    bool operator==(const MatchInvitationPayload&) const = default;
    void VisitMembers(auto& visit) {
        visit("invitation_token", Token);
        visit("room_id", RoomId);
        visit("inviter_id", InviterId);
        visit("expires_at", InvitationTimeStamp);
    }
};

} // namespace Chess::Online

#pragma once

#include "account/users/user.h"
#include "online/protocol/social_records.h"

namespace Chess::Social {

enum class NotificationType {
    None = -1,
    Invite,
    InviteAccepted,
    Challenge,
    ChallengeAccepted,
    ChallengeRejected,
    ClanUserKicked,
    ClanModerationAccepted,
    ClanModerationRejected,
    /// The player's request to join a clan was accepted.
    ClanUserAdded,
};

/// A piece of news from the game server.
struct NotificationData {
    /// Null when the server itself sent it.
    Accounts::UserPtr Sender;
    NotificationType Type = NotificationType::None;
    QString Content;

    /// The content of a challenge; none if it can't be read.
    std::optional<Online::MatchInvitationPayload> Invitation() const;

    bool operator==(const NotificationData&) const = default;
};

} // namespace Chess::Social

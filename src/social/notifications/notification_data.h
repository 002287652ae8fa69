#pragma once

#include "account/users/user.h"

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
};

/// A piece of news from the game server.
struct NotificationData {
    /// Null when the server itself sent it.
    Accounts::UserPtr Sender;
    NotificationType Type = NotificationType::None;
    /// For a challenge, a `MatchInvitationPayload`.
    QString Content;

    bool operator==(const NotificationData&) const = default;
};

} // namespace Chess::Social

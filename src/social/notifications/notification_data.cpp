/*
 * Reads a challenge's content as JSON, and yields no invitation when parsing fails, the record
 * can't be read or its token is empty.
 */
#include "social/notifications/notification_data.h"

namespace Chess::Social {

std::optional<Online::MatchInvitationPayload> NotificationData::Invitation() const {
    const auto json = TryParseJson(Content.toUtf8());
    Online::MatchInvitationPayload invitation;
    const bool isRead = json && Online::RecordReader([](const QString&) {}).Read(*json, invitation);
    return isRead && !invitation.Token.isEmpty() ? std::optional(invitation) : std::nullopt;
}

} // namespace Chess::Social

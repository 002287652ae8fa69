/*
 * Turns raw notifications from the socket into NotificationData and emits them to the rest of the
 * game. The code is mapped to a type first, and a user who sent it is looked up before the signal
 * goes out.
 */
#include "social/notifications/notification_handler.h"

#include "account/users/user_repository.h"
#include "online/client/socket_client.h"
#include "online/protocol/social_records.h"

namespace Chess::Social {

using namespace Online;

void NakamaNotificationHandler::Initialize() {
    // Drops the earlier subscription, so that calling this again doesn't handle each notification
    // twice.
    Uninitialize();
    Observe(
        _socket.On(), &SocketRtsEvents::ReceivedNotification,
        [this](const ServerNotification& notification) { Forget(HandleNotificationReceived(notification)); });
}

Task<> NakamaNotificationHandler::HandleNotificationReceived(ServerNotification notification) {
    NotificationData data{.Type = GetNotificationType(notification.Code), .Content = notification.Content};
    if (notification.SenderId.isEmpty() || data.Type == NotificationType::None) {
        co_return;
    }
    // A sender id that isn't a valid user's leaves Sender null, and the notification is still
    // emitted.
    if (IsSenderIDValid(notification.SenderId)) {
        data.Sender = co_await _users.GetByNakamaId(notification.SenderId);
        // A valid id whose user can't be found drops the notification, so that a null Sender isn't
        // mistaken for the server.
        if (!data.Sender) {
            co_return;
        }
    }
    emit OnNotificationReceived(data);
}

NotificationType NakamaNotificationHandler::GetNotificationType(int code) {
    static const QMap<int, NotificationType> types{
        {NotificationCode::FriendChallenged, NotificationType::Challenge},
        {NotificationCode::FriendChallengeAccepted, NotificationType::ChallengeAccepted},
        {NotificationCode::FriendChallengeRejected, NotificationType::ChallengeRejected},
        {NotificationCode::FriendInvite, NotificationType::Invite},
        {NotificationCode::FriendInviteAccepted, NotificationType::InviteAccepted},
        {NotificationCode::ClanUserKicked, NotificationType::ClanUserKicked},
        {NotificationCode::ClanModerationAccepted, NotificationType::ClanModerationAccepted},
        {NotificationCode::ClanModerationRejected, NotificationType::ClanModerationRejected},
        {NotificationCode::ClanUserAdded, NotificationType::ClanUserAdded},
    };
    // An unlisted code becomes None, which HandleNotificationReceived discards.
    return types.value(code, NotificationType::None);
}

} // namespace Chess::Social

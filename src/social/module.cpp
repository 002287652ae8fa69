#include "social/module.h"

#include "social/chat/chats_repository.h"
#include "social/notifications/notification_handler.h"
#include "social/push/push_notification_client.h"

namespace Chess::Social {

void RegisterMessaging(Services& services) {
    services.Add<ChatServices>();
    services.Add<ChatsRepository>();
    services.Add<NakamaNotificationHandler>();
    services.Add<PushNotificationClient>();
}

} // namespace Chess::Social

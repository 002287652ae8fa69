#include "app/features/features.h"
#include "social/module.h"
#include "social/notifications/notification_handler.h"
#include "social/push/push_notification_client.h"

namespace Chess {

void WireSocial(Services& services, StartUpSteps& steps) {
    using namespace Social;
    RegisterMessaging(services);

    steps.Add(StartUpStep::NotificationHandler,
              [&] { services.Get<NakamaNotificationHandler>().Initialize(); });
    steps.Add(StartUpStep::PushConnection,
              [&] { Forget(services.Get<PushNotificationClient>().ConnectWhenReady()); });
}

} // namespace Chess

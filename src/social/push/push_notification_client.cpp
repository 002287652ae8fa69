/*
 * Listens for raw push messages once the push token is ready, turns each into a `PushNotification`
 * and passes it to the observers that handle its type. Observers may be added before or after
 * listening starts, since the list is read anew for each message.
 */
#include "social/push/push_notification_client.h"

#include "account/signed_in/push_token.h"
#include "core/log/log.h"

namespace Chess::Social {

PushNotification PushNotification::From(const PushData& data) {
    return {.Type = data["type"],
            .SendDate = data["send_date"],
            .Content = data["content"],
            .ContentType = data["content_type"],
            .Context = data["context"],
            .RoomId = data["room_id"],
            .SenderId = data["sender_id"],
            .SenderNakamaId = data["sender_nakama_id"],
            .SenderFruid = data["sender_fruid"],
            .ClanId = data["clan_id"]};
}

Task<> PushNotificationClient::ConnectWhenReady() {
    co_await _token.OnInitialized(Lifetime());
    Log::Info("[Push] Connecting to push service", "ApplicationComponent");
    RegisterPushMessages();
}

void PushNotificationClient::RegisterPushMessages() {
    // Dropping the old connection first keeps a repeated call from delivering each message twice.
    UnregisterPushMessages();
    _listening = Observe(_messaging, &PushMessaging::MessageReceived, [this](const PushData& data) {
        CallAndReport([&] { Dispatch(PushNotification::From(data)); });
    });
}

void PushNotificationClient::AddObserver(IPushNotificationObserver& observer) {
    // An observer added twice is kept once, at its first place in the order.
    if (std::ranges::find(_observers, &observer) == _observers.end()) {
        _observers.push_back(&observer);
    }
}

void PushNotificationClient::Dispatch(const PushNotification& notification) const {
    // This walks the live list, so a handler must not add observers either.
    for (const IPushNotificationObserver* observer : _observers) {
        // The map is a local copy that must outlive the iterator into it. A type that the observer
        // doesn't list is skipped.
        const auto handlers = observer->HandledNotificationTypes();
        if (const auto handler = handlers.find(notification.Type); handler != handlers.end()) {
            handler->second(notification);
        }
    }
}

} // namespace Chess::Social

#pragma once

#include "platform/push_messaging.h"
#include "runtime/lifetime.h"

namespace Chess::Accounts {
class Token;
}

namespace Chess::Social {

/// The data of a push message. What it lacks is empty.
struct PushNotification {
    /// One of `PushNotificationTypes`.
    QString Type;
    QString SendDate;
    QString Content;
    QString ContentType;
    QString Context;
    QString RoomId;
    QString SenderId;
    QString SenderNakamaId;
    QString SenderFruid;
    QString ClanId;

    static PushNotification From(const PushData& data);
};

class IPushNotificationObserver {
public:
    using Handlers = std::map<QString, std::function<void(const PushNotification&)>>;

    /// By the message's type.
    virtual Handlers HandledNotificationTypes() const = 0;

protected:
    ~IPushNotificationObserver() = default;
};

/// Hands push messages to the observers of their type, in the order in which those were added.
/// Whoever wants the raw messages listens to `PushMessaging`.
class PushNotificationClient : public LifetimeOwner {
public:
    PushNotificationClient(PushMessaging& messaging, Accounts::Token& token)
        : _messaging(messaging), _token(token) {}

    /// Starts listening once the device's push token is with the backend.
    Task<> ConnectWhenReady();
    void RegisterPushMessages();
    void UnregisterPushMessages() { QObject::disconnect(_listening); }

    /// Remove an observer before it goes, but not from inside a handler.
    void AddObserver(IPushNotificationObserver& observer);
    void RemoveObserver(IPushNotificationObserver& observer) { std::erase(_observers, &observer); }

private:
    void Dispatch(const PushNotification& notification) const;

    PushMessaging& _messaging;
    Accounts::Token& _token;
    QMetaObject::Connection _listening;
    std::vector<IPushNotificationObserver*> _observers;
};

} // namespace Chess::Social

#pragma once

#include "online/protocol/socket_records.h"
#include "social/notifications/notification_data.h"

#include <QObject>

namespace Chess::Online {
class SocketClient;
}

namespace Chess::Social {

/// Turns the game server's notifications into `NotificationData`, for whoever listens. One with an unknown
/// code, or whose sender is missing or can't be looked up, is dropped.
class NakamaNotificationHandler : public QObject, public LifetimeOwner {
    Q_OBJECT
public:
    /// The sender of what the server sends by itself.
    static constexpr auto ServerID = "00000000-0000-0000-0000-000000000000";

    NakamaNotificationHandler(Online::SocketClient& socket, Accounts::UserRepository& users)
        : _socket(socket), _users(users) {}

    /// Starts listening to the socket.
    void Initialize();
    void Uninitialize() { RenewLifetime(); }

    Task<> HandleNotificationReceived(Online::ServerNotification notification);

    static bool IsSenderIDValid(const QString& id) { return !id.isEmpty() && id != ServerID; }
    static NotificationType GetNotificationType(int code);

signals:
    void OnNotificationReceived(const Chess::Social::NotificationData& notification);

private:
    Online::SocketClient& _socket;
    Accounts::UserRepository& _users;
};

} // namespace Chess::Social

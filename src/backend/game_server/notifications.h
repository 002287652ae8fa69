#pragma once

#include "backend/game_server/realtime.h"

namespace Chess::Backend {

struct Notification {
    /// Stands for the backend itself.
    static constexpr auto SystemSender = "00000000-0000-0000-0000-000000000000";

    int Code = 0;
    QString Subject;
    Json Content = Json::object();
    QString SenderGameId = SystemSender;
    /// Whether it waits for a user who is offline, instead of being dropped.
    bool IsPersistent = false;
};

/// Notifications over a user's realtime socket.
class Notifications : public LifetimeOwner {
public:
    Notifications(Realtime& realtime, Database& database, Clock& clock);

    void Send(const QString& userId, const Notification& notification);

private:
    void DeliverWaiting(Connection& connection);

    Realtime& _realtime;
    Database& _database;
    Clock& _clock;
};

} // namespace Chess::Backend

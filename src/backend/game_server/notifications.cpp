/*
 * Delivers notifications over the users' open sockets, and keeps the persistent ones in a table
 * for those who are offline. A stored frame is complete: it goes out as it is when the user next
 * connects, and its row is then deleted.
 */
#include "backend/game_server/notifications.h"

#include "backend/identity/secrets.h"
#include "backend/times.h"

namespace Chess::Backend {
namespace {

Json FrameOf(const Online::ServerNotification& notification) {
    return Frame("notifications", Online::NotificationList{{notification}});
}

} // namespace

Notifications::Notifications(Realtime& realtime, Database& database, Clock& clock)
    : _realtime(realtime), _database(database), _clock(clock) {
    _database.Define("notifications", {R"(CREATE TABLE waiting_notifications (
                                              user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE,
                                              frame TEXT NOT NULL))"});
    Observe(realtime, &Realtime::Connected,
            [this](Connection& connection) { CallAndReport([&] { DeliverWaiting(connection); }); });
}

void Notifications::Send(const QString& userId, const Notification& notification) {
    // Built once for both ways, so one delivered late keeps the id and time of its sending.
    const Json frame = FrameOf({.Id = NewUuid(),
                                .Subject = notification.Subject,
                                .Content = ToText(notification.Content),
                                .Code = notification.Code,
                                .SenderId = notification.SenderGameId,
                                .CreateTime = Rfc3339(_clock.UtcNow()),
                                .Persistent = notification.IsPersistent});
    if (_realtime.IsOnline(userId)) {
        _realtime.Send(userId, frame);
    } else if (notification.IsPersistent) {
        // Selecting from users stores nothing for a computer player or an unknown id, where plain
        // values could break the foreign key.
        _database.Execute(
            "INSERT INTO waiting_notifications SELECT id, ? FROM users WHERE id = ? AND NOT is_computer",
            frame, userId);
    }
}

void Notifications::DeliverWaiting(Connection& connection) {
    for (const Row& row : _database.Select(
             "SELECT frame FROM waiting_notifications WHERE user_id = ? ORDER BY rowid", connection.UserId)) {
        connection.Send(row.Document("frame"));
    }
    // Only after the sends, so that an exception in one of them leaves the rows for the next
    // connection.
    _database.Execute("DELETE FROM waiting_notifications WHERE user_id = ?", connection.UserId);
}

} // namespace Chess::Backend

#pragma once

#include "backend/game_server/notifications.h"
#include "backend/services/push.h"

namespace Chess::Backend {

/// Tells a player what became of their clan: by a notification, which waits for them, and by a push message.
struct ClanNews {
    Notifications& Inbox;
    Push& Devices;

    void Send(const QString& userId, int code, const QString& pushType, const QString& clanId = {}) {
        Inbox.Send(userId, {.Code = code, .Subject = pushType, .IsPersistent = true});
        Devices.Send(userId, pushType, {{"clan_id", clanId}});
    }
};

} // namespace Chess::Backend

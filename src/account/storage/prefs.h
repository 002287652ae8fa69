#pragma once

#include "core/player/storages.h"
#include "core/storage/storage.h"

namespace Chess::Accounts {

/// The player's preferences. Plain values are in `Stored`.
struct Prefs {
    PrefsStorage& Stored;

    /// These marks stay on the device when the account moves.
    bool HasVisitedRoom(const QString& roomId) const {
        return Stored.Store.Preferences().GetInt(VisitedRoomKey(roomId), 0) > 0;
    }
    void MarkRoomAsVisited(const QString& roomId) {
        Stored.Store.Preferences().Set(VisitedRoomKey(roomId), 1);
    }
    /// For a first game that came to nothing, so that the next one is free again.
    void UnmarkRoomAsVisited(const QString& roomId) {
        Stored.Store.Preferences().Set(VisitedRoomKey(roomId), 0);
    }

private:
    static QString VisitedRoomKey(const QString& roomId) {
        return "key_account_prefs_has_visited_room_" + roomId;
    }
};

} // namespace Chess::Accounts

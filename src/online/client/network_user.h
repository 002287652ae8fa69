/*
 * Wraps the server's record of a user and gives read-only access to parts of it.
 */
#pragma once

#include "online/protocol/server_records.h"

namespace Chess::Online {

/// The signed-in player as the game server knows them.
class NetworkUser {
public:
    explicit NetworkUser(ServerUser user) : _user(std::move(user)) {}

    // The string getters return references into the stored record, so they mustn't be kept longer
    // than this object.
    const QString& Id() const { return _user.Id; }
    const QString& UserName() const { return _user.Username; }
    const QString& AvatarUrl() const { return _user.AvatarUrl; }
    const QString& Lang() const { return _user.LangTag; }
    bool IsOnline() const { return _user.Online; }
    const QString& Metadata() const { return _user.Metadata; }

private:
    ServerUser _user;
};

} // namespace Chess::Online

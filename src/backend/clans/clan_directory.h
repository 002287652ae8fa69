#pragma once

#include "backend/clans/clan_store.h"
#include "backend/game_server/game_api.h"
#include "backend/game_server/realtime.h"

namespace Chess::Backend {

/// What any player may read: clans by name, by id, by suggestion and by member, and who is in them.
class ClanDirectory {
public:
    ClanDirectory(GameApi& api, ClanStore& clans, Users& users, Realtime& realtime);

private:
    Json Search(const Request& request) const;
    Json ByIds(const Json& payload) const;
    Json ClansOfUser(const Request& request) const;
    Json Members(const Request& request) const;

    ClanStore& _clans;
    Users& _users;
    Realtime& _realtime;
};

} // namespace Chess::Backend

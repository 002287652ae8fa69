/*
 * Adds the match services to the container, `Matchmaker` among them, which takes `Matches` by
 * reference in its constructor.
 */
#include "online/match/module.h"

#include "online/match/matchmaking/matchmaker.h"
#include "online/match/rooms/rooms_repository.h"
#include "runtime/services.h"

namespace Chess::Online {

void RegisterOnlineMatch(Services& services) {
    services.Add<Matches>();
    services.Add<Matchmaker>();
    services.Add<RoomsRepository>();
}

} // namespace Chess::Online

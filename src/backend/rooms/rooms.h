#pragma once

#include "backend/rest/rest_api.h"
#include "online/protocol/room_records.h"

namespace Chess::Backend {

/// "/rooms": the kinds of quick game on offer.
class Rooms {
public:
    explicit Rooms(RestApi& api);

    /// A room with a time for each turn, which only a kind of ticket leads to.
    void AddUnlisted(const QString& id, std::chrono::seconds turnTime);
    /// Refuses the request when there is no such room.
    const Online::OnlineRoom& Get(const QString& id) const;
    /// Counts players in, or with a negative number out, for the figure that the room list shows.
    void AddPlaying(const QString& id, int players);

private:
    std::vector<Online::OnlineRoom> _rooms;
};

} // namespace Chess::Backend

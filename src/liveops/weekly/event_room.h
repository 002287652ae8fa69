#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Chess::LiveOps {

/// The room in which the events' own games are played. Raises if the server has none such.
template <class Room>
Room EventRoomOf(const std::vector<Room>& rooms) {
    const auto room = std::ranges::find_if(rooms, [](const Room& each) { return each.Id == "pawn-blitz"; });
    if (room == rooms.end()) {
        throw std::runtime_error("There is no room pawn-blitz");
    }
    return *room;
}

} // namespace Chess::LiveOps

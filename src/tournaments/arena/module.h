#pragma once

namespace Chess {
class Services;
}

namespace Chess::Arena {

/// The arena, with its button on the home screen and its banner on the list of rooms. It needs the schedule
/// of timed events and the online screens.
void RegisterArena(Services& services);

} // namespace Chess::Arena

#pragma once

namespace Chess {
class Services;
}

namespace Chess::Online {

/// `OnlineGameContext` and its screens. They need the matches, the board, the results and the shop's panels.
void RegisterOnlineScreens(Services& services);

} // namespace Chess::Online

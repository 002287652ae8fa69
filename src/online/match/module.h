#pragma once

namespace Chess {
class Services;
}

namespace Chess::Online {

/// Needs the online service and the account.
void RegisterOnlineMatch(Services& services);

} // namespace Chess::Online

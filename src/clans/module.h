#pragma once

namespace Chess {
class Services;
}

namespace Chess::Clans {

/// The clans, their screens and their tab. It needs the account, messaging, the kit and the shop's currency
/// panel. At start-up, call `ClansRepository::Initialize`.
void RegisterClans(Services& services);

} // namespace Chess::Clans

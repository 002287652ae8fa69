#pragma once

#include "online/protocol/room_records.h"
#include "runtime/task.h"

namespace Chess::Accounts {
class Account;
struct Prefs;
} // namespace Chess::Accounts

namespace Chess::Online {

class Service;

/// A room as this player is offered it: the first game in each is free. `Fee` is the usual price.
struct OnlineRoomData : OnlineRoom {
    static constexpr int PlayFreeFee = 0;

    int CurrentFee = PlayFreeFee;

    bool IsFree() const { return CurrentFee == PlayFreeFee; }
};

/// The server's rooms, kept for the whole run. Fetching raises what `Service::Try` raises.
class RoomsRepository : public LifetimeOwner {
public:
    RoomsRepository(Service& onlineService, Accounts::Account& account, Accounts::Prefs& prefs)
        : _onlineService(onlineService), _account(account), _prefs(prefs) {}

    /// Empty while the account is not complete.
    Task<std::vector<OnlineRoom>> GetRooms(bool forceRefresh);
    Task<std::vector<OnlineRoomData>> GetOnlineRoomsData(bool forceRefresh);

private:
    Service& _onlineService;
    Accounts::Account& _account;
    Accounts::Prefs& _prefs;
    std::vector<OnlineRoom> _rooms;
};

} // namespace Chess::Online

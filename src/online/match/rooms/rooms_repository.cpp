/*
 * Fetches the rooms through the service, answers later calls from the kept list, and prices them
 * by the player's visits.
 */
#include "online/match/rooms/rooms_repository.h"

#include "account/signed_in/account.h"
#include "account/storage/prefs.h"
#include "core/log/log.h"
#include "online/service/service.h"

namespace Chess::Online {

Task<std::vector<OnlineRoom>> RoomsRepository::GetRooms(bool forceRefresh) {
    if (!_account.IsCompleted()) {
        Log::Warning("GetRooms(): account is not complete", this);
        co_return {};
    }
    if (_rooms.empty() || forceRefresh) {
        // Cleared before the fetch, so if that throws, the next call finds no rooms and fetches
        // again.
        _rooms.clear();
        _rooms = co_await _onlineService.Try(
            [](ApiClient& api, std::stop_token token) { return api.GetRoomsAsync(token); }, Lifetime());
    }
    co_return _rooms;
}

Task<std::vector<OnlineRoomData>> RoomsRepository::GetOnlineRoomsData(bool forceRefresh) {
    std::vector<OnlineRoomData> offers;
    for (const OnlineRoom& room : co_await GetRooms(forceRefresh)) {
        // With a Fee of 50, an unvisited room costs 0 and a visited one 50.
        offers.push_back({room, _prefs.HasVisitedRoom(room.Id) ? room.Fee : OnlineRoomData::PlayFreeFee});
    }
    co_return offers;
}

} // namespace Chess::Online

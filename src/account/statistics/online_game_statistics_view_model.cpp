/*
 * Builds the statistics page from a room list in the remote config and the per-room counters in
 * Stats. InitState picks the rooms and the first one shown; SelectRoom later swaps only the title
 * and the entries, leaving the room list and StartingScreen as they were.
 */
#include "account/statistics/online_game_statistics_view_model.h"

#include "account/storage/stats.h"
#include "core/config/game_remote_config.h"
#include "core/json/lenient_json.h"
#include "core/log/log.h"
#include "core/texts/localization_manager.h"

namespace Chess::Accounts {
namespace {

constexpr auto StartingRoomId = "pawn-blitz";

} // namespace

void OnlineGameStatisticsViewModel::SelectRoom(const QString& roomId) {
    Update([&](auto& state) { SetRoomDetails(state, roomId); });
}

OnlineGameStatisticsViewState OnlineGameStatisticsViewModel::InitState(const HandOver&) {
    OnlineGameStatisticsViewState state{.RoomIds = ReadRoomIds()};
    // An unreadable config and an empty list both end up here; the fallback also keeps the index
    // below valid.
    if (state.RoomIds.empty()) {
        state.RoomIds = {StartingRoomId};
    }
    // With rooms a, pawn-blitz and b the start is 1. If the room isn't listed, StartingScreen
    // stays 0 and the first room opens.
    if (const auto start = std::ranges::find(state.RoomIds, StartingRoomId); start != state.RoomIds.end()) {
        state.StartingScreen = static_cast<int>(start - state.RoomIds.begin());
    }
    SetRoomDetails(state, state.RoomIds[state.StartingScreen]);
    return state;
}

std::vector<QString> OnlineGameStatisticsViewModel::ReadRoomIds() const {
    try {
        return FromJson<std::vector<QString>>(ParseJson(_remoteConfig.GetPlayerStatisticsRoomsData()));
    } catch (const std::exception& error) {
        Log::Error(Format("Error deserializing json: {0}", error.what()), this);
        return {};
    }
}

void OnlineGameStatisticsViewModel::SetRoomDetails(OnlineGameStatisticsViewState& state,
                                                   const QString& roomId) const {
    state.RoomTitle = _texts.Localize(roomId);
    // The whole list is replaced, so no value of the previous room remains.
    state.Entries = {
        {"player_profile_statistics_wins", "result_win", _stats.WinsPerRoom(roomId)},
        {"player_profile_statistics_draws", "result_draw", _stats.DrawsPerRoom(roomId)},
        {"player_profile_statistics_losses", "result_lose", _stats.LossesPerRoom(roomId)},
        {"player_profile_statistics_played", "board", _stats.GamesPlayedPerRoom(roomId)},
        {"player_profile_statistics_min_mate_moves", "crown", _stats.MinMovesToMatePerRoom(roomId)},
        {"player_profile_statistics_winning_streak", "star", _stats.LongestWinningStreakPerRoom(roomId)},
    };
}

} // namespace Chess::Accounts

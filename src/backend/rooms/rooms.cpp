/*
 * Keeps the list of game rooms in memory and answers the request for it. Four listed rooms are
 * made at the start, and other features may add unlisted ones, which can be fetched by id but
 * don't appear in the answer. The player counts live in the same records, so the list shows them
 * as they stand at each request.
 */
#include "backend/rooms/rooms.h"

namespace Chess::Backend {
namespace {

using Online::OnlineRoom;
using Online::OnlineRoomGameModifier;
using std::chrono::seconds;

// The rooms screen shows these, while the wallet charges and pays its own: keep the two equal.
constexpr int GoldFee = 200;
constexpr int EnergyFee = 4;
constexpr Online::OnlineRoomReward Reward{.Draw = 150, .Win = 300};

// The protocol carries times as texts in whole seconds: 1min becomes "60".
OnlineRoomGameModifier PerTurn(seconds limit) {
    return {Online::OnlineExtensions::ROOMS, {{"turn_time", QString::number(limit.count())}}};
}

// For example, 3min and 2s become "180" and "2".
OnlineRoomGameModifier PerGame(seconds total, seconds bonusForMove) {
    return {Online::OnlineExtensions::RAPID,
            {{"player_total_time", QString::number(total.count())},
             {"bonus_for_move", QString::number(bonusForMove.count())}}};
}

OnlineRoom MakeRoom(const QString& id, const OnlineRoomGameModifier& timeControl) {
    return {.Id = id,
            .Fee = GoldFee,
            .EnergyFee = EnergyFee,
            .Reward = Reward,
            .Game = Online::OnlineRoomGame{{timeControl}},
            .IsEnabled = true,
            .Statistics = Online::OnlineStatistics(),
            .ShowOnRoomList = true};
}

// Returns a reference into the given vector, const if the vector is, so that Get and AddPlaying
// share one search. The first match wins; a later room with the same id would never be found.
auto& RoomIn(auto& rooms, const QString& id) {
    const auto room = std::ranges::find(rooms, id, &OnlineRoom::Id);
    if (room == rooms.end()) {
        throw Refusal(Code::NotFound, "No such room.");
    }
    return *room;
}

} // namespace

Rooms::Rooms(RestApi& api)
    : _rooms{MakeRoom("pawn", PerTurn(1min)), MakeRoom("pawn-blitz", PerGame(3min, 2s)),
             MakeRoom("pawn-rapid", PerGame(10min, 5s)), MakeRoom("pawn-bullet", PerGame(1min, 1s))} {
    // Every listed room has one of the two time controls, so the game's filter leaves none out.
    api.Add(Method::Get, "/rooms/rooms", [this](const User&, const Request&) {
        // Works on a copy, because erasing from the member would lose the unlisted rooms for good.
        std::vector<OnlineRoom> listed = _rooms;
        std::erase_if(listed, [](const OnlineRoom& room) { return !room.ShowOnRoomList; });
        return Envelope(listed);
    });
}

void Rooms::AddUnlisted(const QString& id, seconds turnTime) {
    // Growing the vector may move the rooms, so a reference from Get must not be kept across this
    // call.
    _rooms.emplace_back(MakeRoom(id, PerTurn(turnTime))).ShowOnRoomList = false;
}

const OnlineRoom& Rooms::Get(const QString& id) const {
    return RoomIn(_rooms, id);
}

void Rooms::AddPlaying(const QString& id, int players) {
    // MakeRoom gives each room its statistics, so there is a value to dereference. The count stays
    // right only if players counted in are later counted out.
    RoomIn(_rooms, id).Statistics->CurrentlyPlaying += players;
}

} // namespace Chess::Backend

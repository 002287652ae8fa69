/*
 * Turns a room id, or a kind of game, into the Qt resource address of a picture. Both pictures
 * come from one table, which names background and logo separately; an id that is not in it gets
 * the default look, so no lookup fails.
 */
#include "core/rooms/room_pictures.h"

#include "runtime/format.h"

namespace Chess {
namespace {

struct RoomLook {
    const char* RoomId;
    const char* Background;
    const char* Logo;
};

constexpr const char* BlitzRoom = "pawn-blitz";
constexpr RoomLook DefaultLook{"pawn", "default", "pawn"};
constexpr RoomLook Looks[] = {
    {"pawn-bullet", "bullet", "bullet"},
    {"pawn-rapid", "blitz", "bullet"},
    {BlitzRoom, "blitz", "blitz"},
    {OnlineRoomLogoProvider::BlitzTournamentLogoKey, "default", "blitz_tournament"},
};

RoomLook LookOf(const QString& roomId) {
    const auto* look =
        std::ranges::find_if(Looks, [&](const RoomLook& each) { return roomId == each.RoomId; });
    return look == std::end(Looks) ? DefaultLook : *look;
}

} // namespace

QUrl OnlineRoomBackgroundProvider::ProvideBackground(const QString& roomId) {
    return Format("qrc:/art/rooms/{}_background.svg", LookOf(roomId).Background);
}

QUrl OnlineRoomLogoProvider::ProvideRoomLogo(const QString& roomId) {
    return Format("qrc:/art/rooms/{}_logo.svg", LookOf(roomId).Logo);
}

// The room id counts only for standard games; the other kinds have a fixed logo.
QUrl OnlineRoomLogoProvider::ProvideRoomLogo(OnlineGameType gameType, const QString& roomId) {
    switch (gameType) {
    case OnlineGameType::Standard:
        return ProvideRoomLogo(roomId);
    case OnlineGameType::Tournament:
        return ProvideRoomLogo(BlitzTournamentLogoKey);
    case OnlineGameType::ArenaTournament:
        return ProvideRoomLogo(BlitzRoom);
    }
    // Reached only by a number outside the enumerators, since every named type returns above.
    return ProvideRoomLogo(DefaultLook.RoomId);
}

} // namespace Chess

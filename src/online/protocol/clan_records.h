// What the game and the game server agree on about clans, beside their groups.
#pragma once

#include <QString>

namespace Chess::Online {

/// The code of a message in a clan's channel. An event's sender is the member it happened to.
enum class ClanMessageType {
    ChatMessage = 0,
    JoinClanChatMessage = 3,
    LeaveClanChatMessage = 5,
    UserKickedClanChatMessage = 6,
};

constexpr auto ClansGlobalLeaderboardId = "clanschampionship";

inline QString ClansCountryLeaderboardId(const QString& countryCode) {
    return QString(ClansGlobalLeaderboardId) + ',' + countryCode;
}

} // namespace Chess::Online

/*
 * Gives the addresses of a room's background and logo, by room id or by kind of game; unknown ids
 * get the default pictures.
 */
#pragma once

#include "core/player/player_types.h"

#include <QUrl>

namespace Chess {

namespace OnlineRoomBackgroundProvider {

QUrl ProvideBackground(const QString& roomId);

} // namespace OnlineRoomBackgroundProvider

namespace OnlineRoomLogoProvider {

constexpr const char* BlitzTournamentLogoKey = "pawn-blitz-tournament";

QUrl ProvideRoomLogo(const QString& roomId);
QUrl ProvideRoomLogo(OnlineGameType gameType, const QString& roomId);

} // namespace OnlineRoomLogoProvider
} // namespace Chess

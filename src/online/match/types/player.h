/*
 * Plain records about a game's players, each naming its player by colour, so that a rating or
 * tournament standing can be matched to a profile.
 */
#pragma once

#include "online/match/types/piece.h"

#include <QString>

namespace Chess::Online {

struct Player {
    Color PlayerColor = Color::White;
    QString FirebaseId;
    QString Name;
    bool Vip = false;
    int AvatarId = -1;
    QString CountryCode;
    bool IsAnonymous = false;
};

struct PlayerElo {
    Color PlayerColor = Color::White;
    int Elo = 0;
};

struct PlayerTournamentProgress {
    Color PlayerColor = Color::White;
    qint64 Rank = 0;
    qint64 Score = 0;
};

} // namespace Chess::Online

#pragma once

#include "core/player/player_types.h"

#include <QString>

namespace Chess {

/// The online game that is being started, shared by the screens on the way to it.
struct OnlineGamePreferences {
    QString GameId;
    QString RoomId;
    QString RoomLogoId;
    QString TicketId;
    QString RTSMatchId;
    int Fee = 0;
    int EnergyFee = 0;
    int TurnTimeSec = 0;
    int RewardWin = 0;
    int RewardDraw = 0;
    int PlayerAvatarId = 0;
    int OpponentAvatarIdOverride = 0;
    QString CountryCode;
    bool IsFastPace = false;
    OnlineGameType GameType = OnlineGameType::Standard;
    int ArenaPlayNextGameGoldFee = 0;
    int ArenaPlayNextGameEnergyFee = 0;
    Chess::PlayerColor PlayerColor = Chess::PlayerColor::White;

    bool IsStandardQuickMatchGame() const { return GameType == OnlineGameType::Standard; }
    bool IsTournamentGame() const { return GameType == OnlineGameType::Tournament; }
    bool IsArenaTournamentGame() const { return GameType == OnlineGameType::ArenaTournament; }
    bool IsOpponentAvatarIdOverrideSet() const { return OpponentAvatarIdOverride > 0; }
    void ResetOpponentAvatarIdOverride() { OpponentAvatarIdOverride = 0; }
};

/// Where the list of rooms was left.
struct OnlineRoomsPreferences {
    int LastVisibleRoomIndex = 0;
};

} // namespace Chess

#pragma once

#include "account/users/user.h"
#include "account/wallet/transaction.h"
#include "core/rooms/room_pictures.h"
#include "online/match/session/match.h"
#include "online/match/types/match_summary.h"

namespace Chess::Online {

struct OnlineRoom;

/// What a screen of an online mode is opened with. Matchmaking needs the first four; the game screen, seven.
struct OnlineGameContextData {
    struct RoomInfo {
        QString RoomId;
        QString RoomLogoId;
        /// For each turn, or with `IsBlitz` for the whole game.
        int TurnTimeSec = 0;
        bool IsBlitz = false;
        OnlineGameType Type = OnlineGameType::Standard;

        static RoomInfo Of(const OnlineRoom& room);
    };

    /// Committed when an opponent is found.
    std::optional<Accounts::Transaction> FeeTransaction;
    std::optional<Accounts::Transaction> RewardWinTransaction;
    std::optional<Accounts::Transaction> RewardDrawTransaction;
    RoomInfo Room;

    std::shared_ptr<Online::MatchSummary> MatchSummary;
    MatchPtr Match;
    Accounts::UserPtr Opponent;

    QString OpponentName;
    QString InvitationToken;
    /// Shown in place of the opponent's own avatar.
    std::optional<int> AvatarOverrideId;
};

} // namespace Chess::Online

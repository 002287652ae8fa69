#pragma once

#include "social/friends/friend.h"
#include "ui/kit/avatar/player_avatar_view_state.h"

namespace Chess::Social {

/// A line of the friends list or of the requests list.
struct FriendRow {
    static constexpr auto NoElo = "---";

    QString Fruid;
    QString Nickname;
    PlayerAvatarViewState Avatar;
    QString CountryFlag;
    /// Empty until it has been fetched.
    QString Elo;
    OnlineStatus Status = OnlineStatus::Offline;
    /// The player's request has no answer yet.
    bool IsPending = false;
    bool CanBeChallenged = false;
    bool HasNewMessage = false;
    VIEW_FIELDS(Fruid, Nickname, Avatar, CountryFlag, Elo, Status, IsPending, CanBeChallenged, HasNewMessage)
};

} // namespace Chess::Social

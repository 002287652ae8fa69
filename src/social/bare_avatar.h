#pragma once

#include "account/users/user.h"
#include "ui/kit/avatar/player_avatar_view_state.h"

namespace Chess::Social {

/// A player's picture in its frame, with no flag or rating.
inline PlayerAvatarViewState BareAvatarOf(const Accounts::User& user) {
    return PlayerAvatarViewState::ViewOnly(user.Profile.AvatarId(), user.HasGoldenFrame());
}

} // namespace Chess::Social

#pragma once

#include "ui/framework/view/view_value.h"

namespace Chess {

/// What a `PlayerAvatarView` shows. An empty text hides its part.
struct PlayerAvatarViewState {
    /// Below 1 for a player who is still missing.
    int AvatarID = 0;
    QString ELO;
    QString CountryName;
    /// A picture, as `CountryFlags` gives it.
    QString CountryFlag;
    bool FrameEnabled = true;
    bool EditProfileIconEnabled = false;
    bool Dim = false;
    /// In seconds.
    double DimAnimationDuration = 0.2;
    bool HasSpecialFrame = false;

    /// The bare avatar of a list's row.
    static PlayerAvatarViewState ViewOnly(int avatarId, bool hasSpecialFrame) {
        return {.AvatarID = avatarId, .HasSpecialFrame = hasSpecialFrame};
    }

    bool operator==(const PlayerAvatarViewState&) const = default;
    VIEW_FIELDS(AvatarID, ELO, CountryName, CountryFlag, FrameEnabled, EditProfileIconEnabled, Dim,
                DimAnimationDuration, HasSpecialFrame)
};

} // namespace Chess

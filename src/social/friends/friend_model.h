#pragma once

#include "online/protocol/chat_encoder.h"

#include <QString>

namespace Chess::Social::FriendModel {

/// A related player as a plain value, for a list that shows friends without following them.
struct Friend {
    QString FirebaseId;
    int AvatarID = 0;
    /// A picture, as `CountryFlags` gives it.
    QString CountryFlag;
    QString Nickname;
    int ELO = 0;
    QString FriendNakamaID;
    /// The player has asked them, with no answer yet.
    bool IsOutgoingRequest = false;
    bool HasNewMessage = false;
    /// A picture of the presence.
    QString OnlineStatusIcon;
    Online::OnlineSubstatus OnlineStatus = Online::OnlineSubstatus::Default;

    bool operator==(const Friend&) const = default;
};

} // namespace Chess::Social::FriendModel

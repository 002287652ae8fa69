#pragma once

#include "account/users/user.h"

namespace Chess::Accounts {

/// What a player's card needs of the friends list.
class IFriendRelations {
public:
    /// In the list in any way: a friend, invited, or inviting.
    virtual bool IsRelated(const User& user) const = 0;
    virtual bool IsFriend(const User& user) const = 0;
    /// The signed-in player has sent them a request.
    virtual bool IsInvitee(const User& user) const = 0;

    /// False if the request failed.
    virtual Task<bool> InviteOrAccept(UserPtr user) = 0;
    virtual Task<bool> RemoveOrDecline(UserPtr user) = 0;

protected:
    ~IFriendRelations() = default;
};

/// The friends list is built on the account, so it enters itself here. Without one, cards have no friend
/// buttons.
struct FriendsLink {
    IFriendRelations* Friends = nullptr;
};

} // namespace Chess::Accounts

/*
 * Passes a friend's own accept and remove actions to the friends list behind the link. Without a
 * link or a list they answer false and send nothing.
 */
#include "social/friends/friend.h"

namespace Chess::Social {

Task<bool> Friend::Accept() {
    Accounts::IFriendRelations* const friends = _link ? _link->Friends : nullptr;
    if (!friends) {
        co_return false;
    }
    co_return co_await friends->InviteOrAccept(shared_from_this());
}

Task<bool> Friend::RemoveOrDecline() {
    Accounts::IFriendRelations* const friends = _link ? _link->Friends : nullptr;
    if (!friends) {
        co_return false;
    }
    co_return co_await friends->RemoveOrDecline(shared_from_this());
}

} // namespace Chess::Social

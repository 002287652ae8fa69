#pragma once

#include "account/users/user.h"

namespace Chess::Clans {

/// The numbers are the server's, which may also send one that has no name here.
enum class ClanMembershipState { None = -1, SuperAdmin = 0, Member = 2, Request = 3 };

struct ClanMember {
    /// Null only for an owner who could not be looked up.
    Accounts::UserPtr User;
    ClanMembershipState State = ClanMembershipState::None;
    /// As of the last `Clan::GetMembers`.
    int Xp = 0;
};

/// Two members are the same only if they are the same object.
using ClanMemberPtr = std::shared_ptr<ClanMember>;

} // namespace Chess::Clans

#pragma once

#include "runtime/services.h"

namespace Chess::Social {

/// Chats, server notifications and push messages, which friends and clans share. It needs the account.
void RegisterMessaging(Services& services);

/// The friends list, invitation links, and their screens. It needs the above and the online screens.
void RegisterFriends(Services& services);

} // namespace Chess::Social

#pragma once

#include "online/protocol/server_records.h"
#include "online/protocol/user_records.h"

namespace Chess::Accounts {

/// The profile in a game server's user. Raises an error if its metadata can't be read.
Online::UserProfileDto ProfileOf(const Online::ServerUser& record);

} // namespace Chess::Accounts

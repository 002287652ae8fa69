#pragma once

#include "runtime/services.h"

namespace Chess::Accounts {

/// The profile with its editor, the player card and the transfer popups. After `RegisterUiKit`.
void RegisterAccountScreens(Services& services);

} // namespace Chess::Accounts

#pragma once

#include "runtime/services.h"

namespace Chess::Accounts {

/// The widgets and small popups that read the wallet or the statistics. After `RegisterUiFramework`.
void RegisterAccountWidgets(Services& services);

} // namespace Chess::Accounts

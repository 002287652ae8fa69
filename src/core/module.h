#pragma once

#include "core/config/app_config.h"
#include "runtime/services.h"

namespace Chess {

/// Declares the clock, chance, and the services of the core. The platform's are declared apart.
///
/// Once every module is registered, `Services::CreateAll` must run: it connects the log to the crash
/// reporter, and enters all stored entries in the index that an export walks.
void RegisterCore(Services& services, AppConfig config = AppConfigProvider::GetAppConfig());

} // namespace Chess

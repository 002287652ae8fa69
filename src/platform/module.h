#pragma once

#include "platform/data_folder.h"
#include "runtime/services.h"

#include <QUrl>

namespace Chess {

/// Declares the desktop form of every platform service. The folder must outlive the services.
///
/// Identity, remote configuration, push and links answer as they would with no server; declare them again
/// to give them one.
void RegisterDesktopPlatform(Services& services, DataFolder& folder, const QUrl& launchLink = {});

} // namespace Chess

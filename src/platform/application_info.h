#pragma once

#include <QString>

namespace Chess {

enum class Platform { Android, Ios, Desktop };

/// What this build is. Code that differs by platform branches on `Target`, so every branch can be tested.
struct ApplicationInfo {
    Platform Target = Platform::Desktop;
    QString ProductName;
    QString Version;
    int BuildNumber = 0;
    /// Logs every request to the servers. Not the same as the development mode of `AppConfig`.
#ifdef NDEBUG
    bool IsDebugBuild = false;
#else
    bool IsDebugBuild = true;
#endif

    static ApplicationInfo OfThisBuild();
};

} // namespace Chess

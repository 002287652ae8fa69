#pragma once

#include "platform/application_info.h"

namespace Chess {

/// What start-up sets differently on each platform.
struct StartUpDependencies {
    /// Frames per second; 0 keeps the standard frame.
    int TargetFrameRate = 0;

    /// No platform keeps the game's files out of the device's backups: they are the player's progress.
    void SetNoBackupFlag() const {}

    static constexpr StartUpDependencies For(Platform target) {
        switch (target) {
        case Platform::Android:
            return {60};
        case Platform::Ios:
            return {120};
        case Platform::Desktop:
            break;
        }
        return {0};
    }
};

} // namespace Chess

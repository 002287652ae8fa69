/*
 * Qt's target macros choose the platform at compile time, while IsDebugBuild keeps the default
 * that NDEBUG gave it.
 */
#include "platform/application_info.h"

namespace Chess {

ApplicationInfo ApplicationInfo::OfThisBuild() {
#if defined(Q_OS_ANDROID)
    constexpr Platform target = Platform::Android;
#elif defined(Q_OS_IOS)
    constexpr Platform target = Platform::Ios;
#else
    constexpr Platform target = Platform::Desktop;
#endif
    return {target, "Chess", CHESS_VERSION, CHESS_BUILD_NUMBER};
}

} // namespace Chess

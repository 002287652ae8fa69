#pragma once

#include "runtime/clock.h"

namespace Chess {

/// The same time of day on the next such weekday, which may be the day itself.
constexpr UtcTime Seek(UtcTime from, std::chrono::weekday weekday) {
    return from + (weekday - std::chrono::weekday(floor<std::chrono::days>(from)));
}

constexpr double ToUnixTimeSecondsUTC(UtcTime time) {
    return ToSeconds(time.time_since_epoch());
}

} // namespace Chess

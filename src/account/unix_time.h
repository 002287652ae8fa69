/*
 * Rounds a time down to whole seconds since its epoch: 1.9 gives 1, -0.5 gives -1.
 */
#pragma once

#include "runtime/clock.h"

namespace Chess::Accounts {

constexpr qint64 UnixSeconds(UtcTime time) {
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

} // namespace Chess::Accounts

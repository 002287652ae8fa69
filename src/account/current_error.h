#pragma once

#include "online/protocol/online_errors.h"

namespace Chess::Accounts {

/// For the log: the error being handled, with all that caused it.
inline QString CurrentError() {
    return Online::DescribeFully(std::current_exception());
}

} // namespace Chess::Accounts

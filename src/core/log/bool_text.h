#pragma once

namespace Chess {

/// A flag as log lines spell it.
constexpr const char* BoolText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace Chess

#pragma once

#include <QString>

#include <functional>

namespace Chess {

/// How a clock or a banner writes a number of seconds.
using TimeFormatter = std::function<QString(int seconds)>;

} // namespace Chess

#pragma once

#include "runtime/clock.h"

/// Dates in their stored form, "31/12/2023 23:59:59 Z".
namespace Chess::DateTimeStrings {

/// What an empty text reads as: noon on 1 January 1970.
constexpr UtcTime Unset = UtcTime(12h);

QString ToString(UtcTime time);
/// Also takes dots between day, month and year. Logs, reports and raises for any other text.
UtcTime FromString(const QString& text);

} // namespace Chess::DateTimeStrings

#pragma once

#include "runtime/clock.h"

#include <QDateTime>
#include <QTimeZone>

namespace Chess {

/// The moment at which clocks in the zone show this date and time. Where they skip it, going forward, it is
/// the first moment after the gap; where they show it twice, going back, the earlier of the two. Build every
/// local time from its parts with this: Qt makes an invalid date-time for a skipped one, which compares
/// before every valid time.
UtcTime LocalMoment(QDate date, QTime time, const QTimeZone& zone = QTimeZone::systemTimeZone());

/// The moment that an ISO 8601 date and time names: with "Z" or an offset that instant, without either the
/// local time as `LocalMoment` takes it. None for a text that is no date and time.
std::optional<UtcTime> MomentOfIso8601(const QString& text,
                                       const QTimeZone& zone = QTimeZone::systemTimeZone());

/// The date and time that clocks in the zone show at the moment.
QDateTime LocalReading(UtcTime moment, const QTimeZone& zone = QTimeZone::systemTimeZone());

} // namespace Chess

#pragma once

#include "runtime/clock.h"

#include <QDateTime>

namespace Chess::Backend {

inline qint64 UnixSeconds(UtcTime time) {
    return floor<std::chrono::seconds>(time).time_since_epoch().count();
}

/// Such as "2025-03-12T12:00:00Z".
inline QString Rfc3339(UtcTime time) {
    return QDateTime::fromSecsSinceEpoch(UnixSeconds(time), Qt::UTC).toString(Qt::ISODate);
}

} // namespace Chess::Backend

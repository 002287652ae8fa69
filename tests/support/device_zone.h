#pragma once

#include "runtime/local_time.h"

namespace Chess::Testing {

/// Sets the zone of the device's clock while it lives. Raises for a zone that the tz database (tzdata)
/// lacks.
class DeviceZone {
public:
    explicit DeviceZone(const char* zone);
    ~DeviceZone();
    DeviceZone(const DeviceZone&) = delete;
    DeviceZone& operator=(const DeviceZone&) = delete;

    const QTimeZone& Zone() const { return _zone; }
    /// The moment at which the device's clock shows this date and time.
    UtcTime At(QDate date, QTime time) const { return LocalMoment(date, time, _zone); }

private:
    QTimeZone _zone;
    QByteArray _before;
    bool _hadOne;
};

/// Such as "2025-09-07T04:00:00Z".
QString UtcText(UtcTime moment);

} // namespace Chess::Testing

/*
 * Changes the time zone of the process for the life of an object and then puts the old one back,
 * and writes moments as UTC text.
 */
#include "support/device_zone.h"

#include <ctime>

namespace Chess::Testing {

DeviceZone::DeviceZone(const char* zone)
    : _zone(zone), _before(qgetenv("TZ")), _hadOne(qEnvironmentVariableIsSet("TZ")) {
    // This comes before the environment is touched, because no destructor runs after a constructor
    // that raises.
    if (!_zone.isValid()) {
        throw std::runtime_error(std::string("No time zone ") + zone +
                                 ": the tests need the tz database (tzdata)");
    }
    qputenv("TZ", zone);
    tzset();
}

DeviceZone::~DeviceZone() {
    // An unset variable and an empty one both read as empty, so the flag decides between restoring
    // and removing.
    _hadOne ? qputenv("TZ", _before) : qunsetenv("TZ");
    tzset();
}

QString UtcText(UtcTime moment) {
    return QDateTime::fromMSecsSinceEpoch(moment.time_since_epoch().count(), Qt::UTC).toString(Qt::ISODate);
}

} // namespace Chess::Testing

/*
 * Converts moments to and from UTC text in whole seconds, so milliseconds are dropped on writing.
 * The moment 12 hours after the epoch becomes "01/01/1970 12:00:00 Z". Both directions end in Fail
 * when they can't convert.
 */
#include "core/texts/date_time_strings.h"

#include "core/log/log.h"

#include <QDateTime>

namespace Chess::DateTimeStrings {
namespace {

constexpr std::array DateFormats{"dd/MM/yyyy", "dd.MM.yyyy"};
constexpr const char* TimeFormat = "HH:mm:ss 'Z'";

// Never returns, which is why FromString can end with a call to it instead of a value.
[[noreturn]] void Fail(const QString& conversion, const char* reason) {
    Log::Error(Format("Error during {0} conversion: {1}", conversion, reason), "DateTimeStrings",
               Log::Breadcrumb);
    Log::RecordException(reason);
    throw std::invalid_argument(reason);
}

} // namespace

QString ToString(UtcTime time) {
    const auto utc = QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count(), Qt::UTC);
    if (utc.date().year() < 1 || utc.date().year() > 9999) {
        Fail("DateTime to string", "The year is out of range");
    }
    return utc.date().toString(DateFormats[0]) + ' ' + utc.time().toString(TimeFormat);
}

UtcTime FromString(const QString& text) {
    if (text.isEmpty()) {
        return Unset;
    }
    // Read apart, since Qt would check a whole date against the local zone's clock changes.
    const QTime time = QTime::fromString(text.section(' ', 1), TimeFormat);
    // One fitting format is enough: "31.12.2023 23:59:59 Z" fails the first and matches the
    // second. ToString writes only the first.
    for (const char* format : DateFormats) {
        const QDate date = QDate::fromString(text.section(' ', 0, 0), format);
        if (date.isValid() && time.isValid()) {
            return UtcTime(Duration(QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch()));
        }
    }
    Fail(Format("string ({0}) to DateTime", text), "The text is not a valid date");
}

} // namespace Chess::DateTimeStrings

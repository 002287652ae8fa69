/*
 * Checks how local date and time readings become UTC moments where clocks jump forward or back. A
 * table of readings goes through LocalMoment one by one, and a second test feeds ISO 8601 texts
 * through MomentOfIso8601, which must follow the same rules. Both tests need the system's time
 * zone database and stop early without it.
 */
#include "runtime/local_time.h"

#include "support/async.h"
#include "support/device_zone.h"

namespace Chess::Testing {
namespace {

// One row: a local reading in a zone, the UTC moment it must give, and the reason, which is
// printed on failure.
struct Reading {
    const char* Zone;
    QDate Date;
    QTime Time;
    const char* Moment;
    const char* Why;
};

// Santiago and Beirut change their clocks at midnight, Berlin at two in the morning; Apia once skipped a day.
const Reading Readings[] = {
    {"America/Santiago", {2025, 9, 6}, {0, 0}, "2025-09-06T04:00:00Z", "a plain midnight"},
    {"America/Santiago", {2025, 9, 6}, {23, 59}, "2025-09-07T03:59:00Z", "the last minute before the gap"},
    {"America/Santiago", {2025, 9, 7}, {0, 0}, "2025-09-07T04:00:00Z", "the gap's start: its end"},
    {"America/Santiago", {2025, 9, 7}, {0, 30}, "2025-09-07T04:00:00Z", "inside the gap: its end"},
    {"America/Santiago", {2025, 9, 7}, {1, 0}, "2025-09-07T04:00:00Z", "the first time after the gap"},
    {"America/Santiago", {2025, 4, 5}, {23, 0}, "2025-04-06T02:00:00Z", "shown twice: the earlier"},
    {"America/Santiago", {2025, 4, 5}, {23, 30}, "2025-04-06T02:30:00Z", "shown twice: the earlier"},
    {"America/Santiago", {2025, 4, 6}, {0, 0}, "2025-04-06T04:00:00Z", "the midnight after the overlap"},
    {"Asia/Beirut", {2025, 3, 30}, {0, 0}, "2025-03-29T22:00:00Z", "the gap's start: its end"},
    {"Asia/Beirut", {2025, 3, 30}, {0, 59}, "2025-03-29T22:00:00Z", "inside the gap: its end"},
    {"Asia/Beirut", {2025, 10, 25}, {23, 30}, "2025-10-25T20:30:00Z", "shown twice: the earlier"},
    {"Asia/Beirut", {2025, 10, 26}, {0, 0}, "2025-10-25T22:00:00Z", "the midnight after the overlap"},
    {"Europe/Berlin", {2025, 3, 30}, {0, 0}, "2025-03-29T23:00:00Z", "a midnight before the gap"},
    {"Europe/Berlin", {2025, 3, 30}, {2, 30}, "2025-03-30T01:00:00Z", "inside the gap: its end"},
    {"Europe/Berlin", {2025, 10, 26}, {2, 30}, "2025-10-26T00:30:00Z", "shown twice: the earlier"},
    {"Europe/Berlin", {2025, 10, 26}, {3, 0}, "2025-10-26T02:00:00Z", "the first time after the overlap"},
    {"Pacific/Apia", {2011, 12, 30}, {12, 0}, "2011-12-30T10:00:00Z", "a skipped day: the next midnight"},
};

// In Santiago 23:59 on 6 September is 03:59Z at UTC-4, and the clock then jumps from 00:00 to
// 01:00. So 00:00, 00:30 and 01:00 all give 04:00Z. On 5 April the hour from 23:00 comes twice;
// the earlier, at UTC-3, gives 02:00Z, and the midnight after it is two hours later.
TEST(LocalTime, ASkippedReadingIsTheGapsEndAndOneShownTwiceTheEarlier) {
    for (const Reading& reading : Readings) {
        const QTimeZone zone(reading.Zone);
        // An assertion rather than an expectation, since no later step means anything with an
        // invalid zone.
        ASSERT_TRUE(zone.isValid()) << reading.Zone << " is missing: the tests need the tz database (tzdata)";
        const UtcTime moment = LocalMoment(reading.Date, reading.Time, zone);
        EXPECT_EQ(UtcText(moment), QString(reading.Moment))
            << reading.Zone << ' ' << reading.Date.toString(Qt::ISODate).toStdString() << ' '
            << reading.Time.toString().toStdString() << ": " << reading.Why;
    }
}

// A trailing Z or offset overrides the given zone: 02:30+05:00 is 21:30Z on the day before,
// although Berlin's clocks skip 02:30 that day. The quarter second does not show in the resulting
// text, and a date that does not exist, such as 30 February, gives no moment.
TEST(LocalTime, AnIso8601TextWithoutAZoneIsALocalTime) {
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid()) << "the tests need the tz database (tzdata)";
    const std::pair<const char*, QString> texts[] = {
        {"2025-03-30T02:30:00", "2025-03-30T01:00:00Z"},
        {"2025-10-26T02:30:00", "2025-10-26T00:30:00Z"},
        {"2025-03-30T02:30:00Z", "2025-03-30T02:30:00Z"},
        {"2025-03-30T02:30:00+05:00", "2025-03-29T21:30:00Z"},
        {"2025-03-30T12:00:00.250", "2025-03-30T10:00:00Z"},
        {"soon", "none"},
        {"2025-02-30T00:00:00", "none"},
    };
    for (const auto& [text, moment] : texts) {
        const std::optional<UtcTime> read = MomentOfIso8601(text, berlin);
        EXPECT_EQ(read ? UtcText(*read) : "none", moment) << text;
    }
}

} // namespace
} // namespace Chess::Testing

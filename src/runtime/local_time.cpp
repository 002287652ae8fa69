#include "runtime/local_time.h"

namespace Chess {
namespace {

/// Wider than any change of a zone's offset (a whole day, at most), and than any gap or overlap.
constexpr Duration Margin = 48h;

Duration OffsetAt(const QTimeZone& zone, UtcTime moment) {
    return std::chrono::seconds(
        zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(moment.time_since_epoch().count(), Qt::UTC)));
}

} // namespace

UtcTime LocalMoment(QDate date, QTime time, const QTimeZone& zone) {
    // The reading taken as if it were UTC; the moment lies one of the zone's offsets away from it.
    const UtcTime reading(Duration(QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch()));
    const Duration before = OffsetAt(zone, reading - Margin);
    const Duration after = OffsetAt(zone, reading + Margin);
    std::optional<UtcTime> earliest;
    for (const Duration offset : {before, after}) {
        const UtcTime moment = reading - offset;
        if (OffsetAt(zone, moment) == offset && (!earliest || moment < *earliest)) {
            earliest = moment;
        }
    }
    if (earliest) {
        return *earliest;
    }
    // In a gap the clocks jump from `before` to `after` somewhere between these two: find the jump.
    UtcTime skipped = reading - after;
    UtcTime shown = reading - before;
    while (shown - skipped > 1ms) {
        const UtcTime middle = skipped + (shown - skipped) / 2;
        (OffsetAt(zone, middle) == after ? shown : skipped) = middle;
    }
    return shown;
}

std::optional<UtcTime> MomentOfIso8601(const QString& text, const QTimeZone& zone) {
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A text without a zone keeps its date and time even where Qt finds it invalid, in a gap.
    if (parsed.timeSpec() == Qt::LocalTime && parsed.date().isValid() && parsed.time().isValid()) {
        return LocalMoment(parsed.date(), parsed.time(), zone);
    }
    if (!parsed.isValid()) {
        return std::nullopt;
    }
    return UtcTime(Duration(parsed.toMSecsSinceEpoch()));
}

QDateTime LocalReading(UtcTime moment, const QTimeZone& zone) {
    return QDateTime::fromMSecsSinceEpoch(moment.time_since_epoch().count(), zone);
}

} // namespace Chess

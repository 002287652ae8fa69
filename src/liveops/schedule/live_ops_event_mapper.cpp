#include "liveops/schedule/live_ops_event_mapper.h"

#include "account/unix_time.h"
#include "account/wallet/rewards.h"
#include "runtime/local_time.h"

namespace Chess::LiveOps::LiveOpsEventMapper {
namespace {

constexpr auto TYPE_LIVE_OPS_ARENA = "arena_tournament";
constexpr auto TYPE_LIVE_OPS_VORUZO_RIRA = "voruzo_rira";
constexpr auto TYPE_LIVE_OPS_VADOVE_ZADIRE = "vadove_zadire";
constexpr int DaysInWeek = 7;

void Require(bool isSound, const QString& fault) {
    if (!isSound) {
        throw std::invalid_argument(fault.toStdString());
    }
}

int UnixSecondsOf(const QString& text) {
    const std::optional<UtcTime> moment = MomentOfIso8601(text);
    Require(moment.has_value(), "Not a date and time: " + text);
    return static_cast<int>(Accounts::UnixSeconds(*moment));
}

/// A date and time as the device's clock shows them, which may be one that it skips or shows twice.
struct Reading {
    QDate Date;
    QTime Time;
    bool operator<=(const Reading& other) const {
        return std::tie(Date, Time) <= std::tie(other.Date, other.Time);
    }
};

Reading GetDateTime(const QString& text, QDate today) {
    static const QStringList days = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const qsizetype day = days.indexOf(text.section(' ', 0, 0)) + Qt::Monday;
    const QTime time = QTime::fromString(text.section(' ', 1, 1).section(':', 0, 1), "H:m");
    Require(day >= Qt::Monday && time.isValid(), "Not a weekday and time: " + text);
    return {today.addDays((day - today.dayOfWeek() + DaysInWeek) % DaysInWeek), time};
}

qint64 MillisecondsOf(const Reading& reading, const QTimeZone& zone) {
    return LocalMoment(reading.Date, reading.Time, zone).time_since_epoch().count();
}

LiveOpsEvent::Weekly WeeklyOf(const LiveOpsRcCacheEntity& entity) {
    Require(entity.TransactionsRewards.size() >= LiveOpsEvent::Weekly::RewardCount,
            "Too few rewards in " + entity.Id);
    LiveOpsEvent::Weekly event{
        entity.Id, UtcTime(Duration(entity.StartAt)), UtcTime(Duration(entity.EndAt)), {}};
    for (const QString& name : entity.TransactionsRewards) {
        event.Rewards.push_back(Accounts::Reward::Get(name));
    }
    return event;
}

} // namespace

LiveOpsEvent Map(const LiveOpsDirectusEntity& entity) {
    if (entity.Type != TYPE_LIVE_OPS_ARENA) {
        return {};
    }
    Require(entity.CategoryId.has_value(), "No details in " + entity.Id);
    return {LiveOpsEvent::Arena{entity.Id, UnixSecondsOf(entity.StartAt), UnixSecondsOf(entity.EndAt),
                                *entity.CategoryId}};
}

LiveOpsEvent Map(const LiveOpsRcCacheEntity& entity) {
    if (entity.Type == TYPE_LIVE_OPS_VORUZO_RIRA) {
        return {LiveOpsEvent::VoruzoRira{WeeklyOf(entity)}};
    }
    if (entity.Type == TYPE_LIVE_OPS_VADOVE_ZADIRE) {
        return {LiveOpsEvent::VadoveZadire{WeeklyOf(entity)}};
    }
    return {};
}

LiveOpsRcCacheEntity Map(const LiveOpsRcEntity& entity, UtcTime now) {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDate today = LocalReading(now, zone).date();
    const Reading start = GetDateTime(entity.StartAt, today);
    Reading end = GetDateTime(entity.EndAt, today);
    // The readings are compared and named as the schedule gives them, and only then made moments. A Qt
    // date-time at a reading that the clocks skip, such as midnight where they go forward at midnight, is
    // invalid and compares before every other: that day's occurrence would last a week longer, and the next
    // one would be missed.
    if (end <= start) {
        end.Date = end.Date.addDays(DaysInWeek);
    }
    return {.Id = Format("{0}-{1}-{2}-{3}", entity.Type, start.Date.dayOfYear(), start.Time.hour(),
                         start.Time.minute()),
            .StartAt = MillisecondsOf(start, zone),
            .EndAt = MillisecondsOf(end, zone),
            .Type = entity.Type,
            .TransactionsRewards = entity.TransactionsRewards};
}

} // namespace Chess::LiveOps::LiveOpsEventMapper

#pragma once

#include "core/storage/storage_entry.h"
#include "runtime/clock.h"

namespace Chess::Shop {

/// The time without interstitials, banners and app-open ads that purchases grant. Periods add up.
class NoAdsPeriod {
public:
    NoAdsPeriod(Storage& storage, Clock& clock)
        : _clock(clock), _endTime(storage, "temp_no_ads_end_time_key", 0, Transfer::Yes) {}

    UtcTime EndTime() const { return Epoch + floor<Duration>(Ticks(_endTime.Value() & (UtcFlag - 1))); }
    void SetEndTime(UtcTime time) { _endTime.Set(Ticks(std::min(time, Latest) - Epoch).count() | UtcFlag); }

    bool IsActive() const { return EndTime() > _clock.UtcNow(); }
    void Extend(std::chrono::seconds time) { SetEndTime(std::max(EndTime(), _clock.UtcNow()) + time); }

private:
    // The stored form: ticks of 100 ns since the year 1, below two bits that tell the time zone.
    using Ticks = std::chrono::duration<qint64, std::ratio<1, 10'000'000>>;
    static constexpr UtcTime Epoch = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
    static constexpr UtcTime Latest = std::chrono::sys_days(std::chrono::year(9999) / 12 / 31);
    static constexpr qint64 UtcFlag = qint64(1) << 62;

    Clock& _clock;
    StorageEntry<qint64> _endTime;
};

} // namespace Chess::Shop

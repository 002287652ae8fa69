#include "account/profile/elo_progress.h"

#include "account/storage/stats.h"
#include "account/unix_time.h"
#include "core/log/log.h"

namespace Chess::Accounts {
namespace {

/// Elo by Unix seconds.
using History = std::map<qint64, int>;
using TimedPoints = std::vector<std::pair<qint64, int>>;

constexpr std::array DaysOfRange{7, 30, 90, 360};
/// Entries a little ahead of a device's clock still count.
constexpr Duration FutureAllowance = 8h;

constexpr int DefaultTop = 1000;
constexpr int DefaultBottom = 200;
constexpr int EloChartVerticalAxisScale = 100;
constexpr int EloChartDefaultAlignment = 50;
constexpr int MinLabels = 2;
constexpr int MaxLabels = 5;
constexpr int MaxFillerPoints = 100;

/// A week for any value that is no range.
int GetDayOffset(EloTimeRange range) {
    const auto index = static_cast<std::size_t>(range);
    return index < DaysOfRange.size() ? DaysOfRange[index] : DaysOfRange.front();
}

int AxisMargin(int rating) {
    const int remainder = rating % EloChartVerticalAxisScale;
    return remainder > 0 ? EloChartVerticalAxisScale - remainder : EloChartDefaultAlignment;
}

/// Fewer points than the games a rating needs: the latest one is repeated, or in an empty period the oldest
/// of all. A stored count beyond reason adds no more than a screenful, rather than exhausting memory.
void AddMissingMinimumIfNeeded(TimedPoints& points, const History& history, int needed, qint64 now) {
    const int elo = points.empty() ? history.begin()->second : points.back().second;
    while (std::ssize(points) < std::min(needed, MaxFillerPoints)) {
        points.emplace_back(now++, elo);
    }
}

std::vector<QString> DateLabels(const TimedPoints& points) {
    const int last = static_cast<int>(points.size()) - 1;
    const int gaps = std::clamp(last + 1, MinLabels, MaxLabels) - 1;
    std::vector<QString> labels;
    for (int label = 0; label <= gaps; ++label) {
        const int roundedUp = (label * last + gaps - 1) / gaps;
        labels.push_back(QDateTime::fromSecsSinceEpoch(points[roundedUp].first, Qt::UTC).toString("MM.dd"));
        Log::Info([&] { return Format("Formatter: {0}", labels.back()); });
    }
    return labels;
}

} // namespace

PlayerELOProgress PlayerELOProgress::Of(const Stats& stats, EloTimeRange range, UtcTime now) {
    const auto stored = stats.Stored.EloHistory.Value();
    const History history(stored.begin(), stored.end());

    std::ranges::minmax_result<int> bounds{DefaultBottom, DefaultTop};
    if (stats.HasOnboardingCompleted() && !history.empty()) {
        const auto [lowest, highest] = std::ranges::minmax_element(history, {}, &History::value_type::second);
        bounds = {lowest->second, highest->second};
    }
    PlayerELOProgress chart{bounds.max + AxisMargin(bounds.max), bounds.min - AxisMargin(bounds.min)};
    if (history.empty()) {
        return chart;
    }

    const UtcTime start = now - std::chrono::days(GetDayOffset(range));
    TimedPoints points(history.upper_bound(UnixSeconds(start)),
                       history.upper_bound(UnixSeconds(now + FutureAllowance)));
    Log::Info([&] { return Format("Model: {0}", points.size()); });
    AddMissingMinimumIfNeeded(points, history, stats.Stored.OnboardingGamesNeeded.Value(), UnixSeconds(now));
    if (points.empty()) {
        return chart;
    }
    for (const auto& [time, elo] : points) {
        chart.Points.push_back(elo);
    }
    chart.Labels = DateLabels(points);
    return chart;
}

} // namespace Chess::Accounts

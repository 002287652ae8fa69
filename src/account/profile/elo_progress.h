#pragma once

#include "runtime/clock.h"
#include "ui/framework/view/view_value.h"

namespace Chess::Accounts {

class Stats;

enum class EloTimeRange { Days7, Days30, Days90, Days360 };

/// The chart of the player's Elo. Its points are evenly spaced, whatever the time between them.
struct PlayerELOProgress {
    int MaximumRating = 0;
    int MinimumRating = 0;
    /// Empty for a player without any history, or without a point in the period while no game is needed.
    std::vector<int> Points;
    /// Dates as "MM.dd", evenly spaced from the first point to the last.
    std::vector<QString> Labels;

    static PlayerELOProgress Of(const Stats& stats, EloTimeRange range, UtcTime now);

    VIEW_FIELDS(MaximumRating, MinimumRating, Points, Labels)
};

} // namespace Chess::Accounts

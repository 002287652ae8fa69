#pragma once

#include "ui/framework/view/view_value.h"

namespace Chess {

/// What an `EloCounterView` shows.
struct EloCounterState {
    /// 0 for a player who had no rating before.
    int InitialValue = 0;
    std::optional<int> TargetValue;
    /// Shows the target at once.
    bool InstantView = false;

    bool operator==(const EloCounterState&) const = default;
    VIEW_FIELDS(InitialValue, TargetValue, InstantView)
};

} // namespace Chess

#pragma once

#include "ui/framework/view/view_value.h"

namespace Chess::Results {

/// A marker of a `Timeline` or a `GameAnalysisTimeline`.
struct TimelineEventData {
    int Value = 0;
    QString Text;
    QString Icon;

    bool operator==(const TimelineEventData&) const = default;
    VIEW_FIELDS(Value, Text, Icon)
};

} // namespace Chess::Results

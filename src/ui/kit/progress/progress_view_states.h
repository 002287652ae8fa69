#pragma once

#include "ui/framework/view/view_value.h"

namespace Chess {

/// What a `ProgressBarView` shows.
struct ProgressBarViewState {
    double Min = 0;
    double Max = 1;
    double CurrentValue = 0;
    bool IncludeAnimation = false;
    QString CurrentValueText;

    bool operator==(const ProgressBarViewState&) const = default;
    VIEW_FIELDS(Min, Max, CurrentValue, IncludeAnimation, CurrentValueText)
};

/// What an `OnboardingProgressBarView` shows; progress runs from 0 to 1.
struct OnboardingProgressBarViewState {
    double InitialProgress = 0;
    std::optional<double> TargetValue;
    QString ProgressText;
    /// Shows the target at once, or an empty bar without one.
    bool InstantView = false;

    bool operator==(const OnboardingProgressBarViewState&) const = default;
    VIEW_FIELDS(InitialProgress, TargetValue, ProgressText, InstantView)
};

} // namespace Chess

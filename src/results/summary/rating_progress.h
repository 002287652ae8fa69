#pragma once

#include "core/tween/timeline.h"
#include "online/match/types/show_summary.h"
#include "ui/kit/counters/elo_counter_state.h"
#include "ui/kit/progress/progress_view_states.h"

namespace Chess::Results {

struct RatingViewState {
    bool IsLoading = true;
    bool EloCounterActive = false;
    bool OnboardingBarActive = false;
    EloCounterState EloCounter;
    OnboardingProgressBarViewState OnboardingProgressBar;
    /// All has been told, and the reward may follow.
    bool IsTold = false;

    VIEW_FIELDS(IsLoading, EloCounterActive, OnboardingBarActive, EloCounter, OnboardingProgressBar, IsTold)
};

/// Tells what a game did to the rating: the counter rolls to the new Elo, or a newcomer's bar fills by one
/// game and, once full, gives way to the first Elo.
class RatingProgress {
public:
    using Values = Online::ShowSummary::SummaryValues;

    RatingProgress(Clock& clock, std::function<void(const RatingViewState&)> onChanged)
        : _timeline(clock), _onChanged(std::move(onChanged)) {}

    /// Values that say nothing of the rating change nothing. `isBarInstant` sets a newcomer's bar at its new
    /// value at once, where an instant popup would still fill it.
    void Show(const Values& values, bool isInstant, bool isBarInstant = false);
    void Stop() { _timeline.Kill(); }

private:
    Tween CounterTween(int from, int to, Duration rollsAfter, bool isInstant);
    Tween BarTween(Online::ShowSummary::OnboardingProgress games, bool isInstant);
    Tween OnboardingTween(const Values& values, bool isInstant, bool isBarInstant);
    Tween::Callback Change(std::function<void(RatingViewState&)> change);

    Timeline _timeline;
    std::function<void(const RatingViewState&)> _onChanged;
    RatingViewState _state;
};

} // namespace Chess::Results

/*
 * Tells the change of a player's rating as a timed story of callbacks. `Show` picks a rolling Elo
 * counter, a bar of onboarding games, or the bar followed by the first Elo, and plays it on one
 * timeline. Each callback changes the shared `_state` and reports the whole of it through
 * `_onChanged`.
 */
#include "results/summary/rating_progress.h"

#include "runtime/format.h"

namespace Chess::Results {
namespace {

constexpr Duration OnlineElementScaleDuration = 400ms;
constexpr Duration EloCounterInterval = 200ms;
constexpr Duration BarFillDuration = 700ms;
constexpr Duration OnboardingProgressBarHideDelay = 300ms;
/// The card grows around the counter or the bar before the reward appears.
constexpr Duration UnfoldedAfter = 700ms;
constexpr int NoElo = 0;

} // namespace

void RatingProgress::Show(const Values& values, bool isInstant, bool isBarInstant) {
    Tween story;
    // A first Elo that comes without the games behind it is shown only by a reopened popup.
    if (values.OnboardingProgress || (values.OnboardingResult && isInstant)) {
        story = OnboardingTween(values, isInstant, isBarInstant);
    } else if (const auto& elo = values.EloProgress) {
        // The counter starts from the old rating: a value of 1210 after a change of 10 rolls from
        // 1200 to 1210.
        story = CounterTween(int(elo->CurrentValue - elo->ValueChange), int(elo->CurrentValue),
                             OnlineElementScaleDuration + EloCounterInterval, isInstant);
    } else {
        // Without a rating to tell, the state and the timeline stay untouched.
        return;
    }
    _state = {.IsLoading = false};
    // Placed at the story's end, but not before 700 ms: a plain Elo story lasts 600 ms, so the
    // flag follows at 700 ms.
    story.InsertCallback(std::max(story.Length(), UnfoldedAfter),
                         Change([](RatingViewState& state) { state.IsTold = true; }));
    _timeline.Play(std::move(story));
    if (isInstant) {
        _timeline.Complete(true);
    }
}

Tween RatingProgress::OnboardingTween(const Values& values, bool isInstant, bool isBarInstant) {
    const auto& firstElo = values.OnboardingResult;
    // `BarTween` divides by the total, so a total of 0 must not get there. A first Elo shown
    // instantly leaves the bar out.
    const bool hasBar =
        values.OnboardingProgress && values.OnboardingProgress->TotalGames > 0 && !(firstElo && isInstant);
    Tween story = hasBar ? BarTween(*values.OnboardingProgress, isBarInstant) : Tween();
    // The bar's own 400 ms are followed by 1000 ms to fill and linger, then 400 ms after it is
    // hidden. The counter thus appears at 1800 ms and rolls at 2200 ms.
    if (firstElo && hasBar) {
        story.AppendInterval(BarFillDuration + OnboardingProgressBarHideDelay)
            .AppendCallback(Change([](RatingViewState& state) { state.OnboardingBarActive = false; }))
            .AppendInterval(OnlineElementScaleDuration);
    }
    if (firstElo) {
        story.Append(CounterTween(NoElo, int(firstElo->Elo), OnlineElementScaleDuration, isInstant));
    }
    return story;
}

Tween RatingProgress::CounterTween(int from, int to, Duration rollsAfter, bool isInstant) {
    return Tween()
        .AppendCallback(Change([=](RatingViewState& state) {
            state.EloCounterActive = true;
            // No target is set yet; it follows after `rollsAfter`, so the counter is first seen at
            // its old value.
            state.EloCounter = {.InitialValue = from, .InstantView = isInstant};
        }))
        .AppendInterval(rollsAfter)
        .AppendCallback(Change([to](RatingViewState& state) { state.EloCounter.TargetValue = to; }));
}

Tween RatingProgress::BarTween(Online::ShowSummary::OnboardingProgress games, bool isInstant) {
    const double total = double(games.TotalGames);
    return Tween()
        .AppendCallback(Change([=](RatingViewState& state) {
            state.OnboardingBarActive = true;
            // The bar starts one game back and then fills up to the game just played: for 5 of 10
            // games it goes from 0.4 to 0.5, while the text says "5/10" from the start.
            state.OnboardingProgressBar = {.InitialProgress = double(games.CompletedGames - 1) / total,
                                           .ProgressText =
                                               Format("{}/{}", games.CompletedGames, games.TotalGames),
                                           .InstantView = isInstant};
        }))
        .AppendInterval(OnlineElementScaleDuration)
        .AppendCallback(Change([=](RatingViewState& state) {
            state.OnboardingProgressBar.TargetValue = double(games.CompletedGames) / total;
        }));
}

// The callback holds `this`, so a story must not run on after its `RatingProgress` is gone.
Tween::Callback RatingProgress::Change(std::function<void(RatingViewState&)> change) {
    return [this, change = std::move(change)] {
        change(_state);
        _onChanged(_state);
    };
}

} // namespace Chess::Results

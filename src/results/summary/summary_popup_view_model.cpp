/*
 * Drives the end-of-game popup from its first state through a timed opening to the rating.
 * `InitState` builds the state, `Init` keeps the data and plays the cues, and the end of the
 * opening starts the rating, whose changes flow back through `ShowRating` into the same view
 * state. `Clear` stops both animations before it drops the data.
 */
#include "results/summary/summary_popup_view_model.h"

#include "shop/ads/advertisement.h"

namespace Chess::Results {

SummaryPopupViewModel::SummaryPopupViewModel(SummaryVariants& variants, Shop::Advertisement& advertisement,
                                             Clock& clock)
    : _variants(variants), _advertisement(advertisement), _opening(clock),
      _rating(clock, std::bind_front(&SummaryPopupViewModel::ShowRating, this)) {}

SummaryPopupViewState SummaryPopupViewModel::InitState(const HandOver& data) {
    return _variants.FirstState(data.As<PopupData>());
}

void SummaryPopupViewModel::Init(const HandOver& data) {
    _popup = data.As<PopupData>();
    // Reads what `InitState` decided, so that state must be in place before this runs.
    if (State().OffersBonus) {
        _advertisement.OnRewardedVideoAvailabilityChanged(Lifetime(), [this](bool isAvailable) {
            Update([&](auto& state) {
                state.IsRewardedVideoAvailable = isAvailable;
                state.IsRewardedVideoLoading = _advertisement.IsRewardedAdLoading();
            });
        });
    }
    PlayOpening();
}

void SummaryPopupViewModel::Clear() {
    _opening.Kill();
    _rating.Stop();
    _popup = {};
}

void SummaryPopupViewModel::Report(std::function<void()> handler) {
    if (handler) {
        handler();
    }
}

void SummaryPopupViewModel::PlayOpening() {
    Tween opening;
    for (const Cue& cue : SummaryVariants::Opening(_popup, State().Reward.has_value())) {
        opening.InsertCallback(
            cue.At, [this, part = cue.Part] { Update([&](auto& state) { state.Revealed.*part = true; }); });
    }
    _opening.Play(opening.OnComplete([this] { FollowRating(); }));
    // A reopened popup goes through the same opening, but finishes it at once.
    if (_popup.Reappear) {
        _opening.Complete(true);
    }
}

// The values come from this game's own holder every time, so a reopened popup never shows an earlier game's.
void SummaryPopupViewModel::FollowRating() {
    const auto* game = std::get_if<OnlineProgressData>(&_popup.Data);
    if (!game || !game->MatchSummary) {
        return;
    }
    if (const auto& summary = game->MatchSummary->Last()) {
        // Reopened, a loser's bar stands at once; the other popups fill it again.
        _rating.Show(summary->Values, _popup.Reappear, _popup.Reappear && StandsBarWhenReopened());
    }
    // Needed besides the call above, since the summary may not have arrived when the opening ends.
    Observe(*game->MatchSummary, &Online::MatchSummary::OnShowSummaryReceived,
            [this](const Online::ShowSummary& summary) {
                // The holder repeats its summary whenever it gains a listener.
                if (State().Rating && State().Rating->IsLoading) {
                    // Played in full even in a reopened popup, because a summary that finds the
                    // rating still loading hasn't been shown there yet.
                    _rating.Show(summary.Values, false);
                }
            });
}

void SummaryPopupViewModel::ShowRating(const RatingViewState& rating) {
    Update([&](auto& state) {
        state.Rating = rating;
        // Only ever turned on here, so a reward already revealed stays when a rating state comes
        // that isn't told yet.
        state.Revealed.Reward = state.Revealed.Reward || rating.IsTold;
    });
}

} // namespace Chess::Results

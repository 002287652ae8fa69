/*
 * Merges the states of the four sandbox services into one view state. A change in any of them
 * rebuilds the whole state, and `FrontSheet` picks the one sheet to show.
 */
#include "app/sandbox/sandbox_view_model.h"

namespace Chess {

using enum SandboxSheetKind;

// Goes by the same choice as the view, so back acts on the sheet in front. For a payment it counts
// as cancelling.
void SandboxViewModel::RequestBack() {
    switch (FrontSheet()) {
    case Ad:
        return CloseAd();
    case Payment:
        return _store.Reply(SandboxStore::Answer::Cancel);
    case Review:
        return CloseReview();
    case Consent:
    case None:
        return;
    }
}

SandboxViewState SandboxViewModel::InitState(const HandOver&) {
    const StoreProduct product = _store.Offered().value_or(StoreProduct());
    // Without an offer, the product's fields are those of a default one. Progress is the share
    // already played: with a quarter of the video left it is 0.75.
    return {.Sheet = FrontSheet(),
            .IsBannerVisible = _ads.IsBannerVisible(),
            .IsRewardedVideo = _ads.Showing() == AdFormat::Rewarded,
            .SecondsToReward = int(_ads.TimeToReward().count()),
            .VideoProgress = 1 - ToSeconds(_ads.TimeToReward()) / ToSeconds(SandboxAds::VideoLength),
            .ProductId = product.Id,
            .Price = product.LocalizedPriceString,
            .IsProcessing = _store.IsProcessing()};
}

void SandboxViewModel::Init(const HandOver&) {
    const auto refresh = [this] { SetState(InitState({})); };
    Observe(_ads, &SandboxAds::changed, refresh);
    Observe(_consent, &SandboxSheet::changed, refresh);
    Observe(_review, &SandboxSheet::changed, refresh);
    Observe(_store, &SandboxStore::changed, refresh);
    refresh();
}

// Several sheets can be open at once; an ad hides consent, consent hides a payment, and a payment
// hides a review.
SandboxSheetKind SandboxViewModel::FrontSheet() const {
    if (_ads.Showing()) {
        return Ad;
    }
    if (_consent.IsOpen()) {
        return Consent;
    }
    if (_store.Offered()) {
        return Payment;
    }
    return _review.IsOpen() ? Review : None;
}

} // namespace Chess

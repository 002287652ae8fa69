/*
 * Turns the progress of the reward boxes and the readiness of a video into the popup's state. The
 * state is rebuilt as a whole at opening, after a successful claim and when the availability of
 * videos changes. A claim goes straight through for the free box and by way of a rewarded video
 * for the others.
 */
#include "shop/rewards_list/rewards_list_popup_view_model.h"

#include "core/analytics/user_activity.h"
#include "shop/ads/advertisement.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/rewards_list/rewards_list.h"

namespace Chess::Shop {

RewardsListPopupViewState RewardsListPopupViewModel::InitState(const HandOver&) {
    // Has to come before Boxes, which would otherwise show the progress of the outdated cycle.
    _rewards.StartCycleIfOutdated();
    return Boxes();
}

void RewardsListPopupViewModel::Init(const HandOver&) {
    _ads.OnRewardedVideoAvailabilityChanged(Lifetime(), [this](bool) { SetState(Boxes()); });
    _activity.RewardsListOpen();
    _headers = _currencyPanel.HoldHeaders();
}

void RewardsListPopupViewModel::Clear() {
    _headers.Release();
}

void RewardsListPopupViewModel::RequestClaim(int box) {
    const auto claim = [box, this](const UserActivity::Event& report) {
        // Claim checks the order again, as the video's callback may come after the progress has
        // moved on.
        if (_rewards.Claim(box)) {
            SetState(Boxes());
            report();
        }
    };
    if (StateOf(box) == RewardState::Free) {
        claim(_activity.RewardsListFreeRewardClaim);
    } else if (StateOf(box) == RewardState::RVReady) {
        _ads.ShowRewardedAd([claim, this] { claim(_activity.RewardsListRv); });
    }
}

RewardsListPopupViewState RewardsListPopupViewModel::Boxes() const {
    RewardsListPopupViewState state{.IsRvLoading = _ads.IsRewardedAdLoading()};
    for (int box = 0; box < std::ssize(RewardsList::Boxes); ++box) {
        const Accounts::Amount contents = _rewards.ContentsOf(box);
        state.RewardItems.push_back({StateOf(box), contents.Gold, contents.Energy});
    }
    return state;
}

// With box 1 next, box 0 is Claimed, boxes 2 to 4 are Hidden, and box 1 depends on the video.
RewardState RewardsListPopupViewModel::StateOf(int box) const {
    if (box != _rewards.NextBox()) {
        return box < _rewards.NextBox() ? RewardState::Claimed : RewardState::Hidden;
    }
    if (box == RewardsList::FreeBox) {
        return RewardState::Free;
    }
    return _ads.IsRewardedAdLoaded() ? RewardState::RVReady : RewardState::RVLoading;
}

} // namespace Chess::Shop

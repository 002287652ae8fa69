/*
 * Decides how the button for a rewarded video starts out, reports after a delay whether a video
 * can be had, and pays for a watched one through the wallet before the screen's own action runs.
 */
#include "shop/currency_offer/offer_video.h"

#include "account/wallet/rewards.h"
#include "account/wallet/wallet.h"
#include "core/config/game_remote_config.h"
#include "shop/ads/advertisement.h"
#include "shop/segmentation/segmentation.h"
#include "ui/framework/view/hand_over.h"

namespace Chess::Shop {

const Accounts::DefinedTransaction& OfferVideo::RewardFor(CurrencyType currency) {
    return currency == CurrencyType::MONEY ? Accounts::Reward::RvGold : Accounts::Reward::RvEnergy;
}

OfferVideoState OfferVideo::TakeOffer() {
    const auto offer = _bundle.Get<CurrencyOfferData>(BundleKey::CurrencyOfferData);
    const bool isWanted = _bundle.TakeOrDefault(BundleKey::IsCurrencyOfferRvButtonVisible, true);
    // `IsInteractable` and `IsLoading` aren't named here and keep their defaults, false and true,
    // so even a video that is already loaded can't be tapped at first.
    return {.IsVisible =
                isWanted && !offer.ProductID.isEmpty() && _segmentation.Config().IsCurrencyOfferRvEnabled,
            .IsAvailable = _ads.IsRewardedAdLoaded(),
            .Currency = offer.Currency,
            .Amount = offer.Currency == CurrencyType::MONEY ? _remoteConfig.GetRvGoldReward()
                                                            : _remoteConfig.GetRvEnergyReward()};
}

Task<> OfferVideo::FollowAvailability(std::stop_token until, std::function<void(bool, bool)> listener) {
    co_await _clock.Delay(RVButtonInteractabilityDelay, until);
    _ads.OnRewardedVideoAvailabilityChanged(until, [this, listener = std::move(listener)](bool isReady) {
        listener(isReady, _ads.IsRewardedAdLoading());
    });
}

void OfferVideo::Watch(CurrencyType currency, std::stop_token screen, std::function<void()> onRewarded) {
    // The lambda copies its values, as the ad can outlast this call. The commit stands before the
    // token check, so that a screen closed meanwhile costs the player no reward.
    _ads.ShowRewardedAd([=, this] {
        _wallet.New(RewardFor(currency)).Commit();
        if (!screen.stop_requested()) {
            onRewarded();
        }
    });
}

} // namespace Chess::Shop

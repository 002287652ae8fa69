#pragma once

#include "account/wallet/defined_transaction.h"
#include "runtime/clock.h"
#include "shop/store/chess_product.h"
#include "ui/framework/view/view_value.h"

namespace Chess {
class GameRemoteConfig;
class ViewModelBundle;
} // namespace Chess

namespace Chess::Accounts {
class Wallet;
}

namespace Chess::Shop {

class Advertisement;
class Segmentation;

/// What the player is short of, and the pack to offer for it. Lies under `BundleKey::CurrencyOfferData`.
struct CurrencyOfferData {
    /// Empty when nothing is short.
    QString ProductID;
    /// The pack that it is compared with.
    QString ReferenceProductID;
    CurrencyType Currency = CurrencyType::MONEY;
};

struct OfferVideoState {
    bool IsVisible = false;
    bool IsAvailable = false;
    bool IsInteractable = false;
    /// Neither this nor available: no video can be had for now, and the button says so. Until the button
    /// follows the ads, one may still come.
    bool IsLoading = true;
    CurrencyType Currency = CurrencyType::MONEY;
    int Amount = 0;

    void SetReady(bool isReady, bool isLoading) {
        IsAvailable = IsInteractable = isReady;
        IsLoading = isLoading;
    }

    VIEW_FIELDS(IsVisible, IsAvailable, IsInteractable, IsLoading, Currency, Amount)
};

/// The video that pays a little of a currency, as the offers and the shop sell it.
class OfferVideo : public LifetimeOwner {
public:
    /// Time to look at the offer before its video can be tapped.
    static constexpr Duration RVButtonInteractabilityDelay = 3s;

    OfferVideo(Advertisement& ads, Segmentation& segmentation, Accounts::Wallet& wallet,
               GameRemoteConfig& remoteConfig, ViewModelBundle& bundle, Clock& clock)
        : _ads(ads), _segmentation(segmentation), _wallet(wallet), _remoteConfig(remoteConfig),
          _bundle(bundle), _clock(clock) {}

    static const Accounts::DefinedTransaction& RewardFor(CurrencyType currency);

    /// The button of an offer that is opening, from what its opener put into the bundle.
    OfferVideoState TakeOffer();
    /// After the delay, tells whether a video is ready, or else on its way, and again at every change until
    /// the token stops.
    Task<> FollowAvailability(std::stop_token until,
                              std::function<void(bool isReady, bool isLoading)> listener);

    /// A video watched to its end is always paid; the action runs only if its screen's token hasn't stopped.
    void Watch(CurrencyType currency, std::stop_token screen, std::function<void()> onRewarded);

private:
    Advertisement& _ads;
    Segmentation& _segmentation;
    Accounts::Wallet& _wallet;
    GameRemoteConfig& _remoteConfig;
    ViewModelBundle& _bundle;
    Clock& _clock;
};

} // namespace Chess::Shop

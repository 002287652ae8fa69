#pragma once

#include "account/wallet/out_of_currency_offer.h"
#include "shop/currency_offer/offer_video.h"

namespace Chess {
class UIManager;
class UserActivity;
} // namespace Chess

namespace Chess::Shop {

class SpecialOfferHelper;

/// Answers every shortage: with the special offer while one is on show, else with the currency's big pack.
class OutOfCurrencyFlow : public Accounts::IOutOfCurrencyOffer {
public:
    OutOfCurrencyFlow(SpecialOfferHelper& offers, GameRemoteConfig& remoteConfig, UserActivity& activity,
                      ViewModelBundle& bundle, UIManager& ui)
        : _offers(offers), _remoteConfig(remoteConfig), _activity(activity), _bundle(bundle), _ui(ui) {}

    void UserNeedsGold(std::function<void()> onClose, bool shouldShowRvButton) override;
    void UserNeedsEnergy(std::function<void()> onClose, bool shouldShowRvButton) override;

private:
    void Show(CurrencyOfferData offer, std::function<void()> onClose, bool shouldShowRvButton);
    bool ShouldShowSpecialOfferPopup();

    SpecialOfferHelper& _offers;
    GameRemoteConfig& _remoteConfig;
    UserActivity& _activity;
    ViewModelBundle& _bundle;
    UIManager& _ui;
};

} // namespace Chess::Shop

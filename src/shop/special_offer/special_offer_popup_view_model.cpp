/*
 * Fills the popup from the current offer, the product factory and the store, and starts the
 * purchase or the video from it. `Fill` either returns a complete state or throws, and `Init`
 * turns a throw into a log line and a closed popup. Only after a successful fill are the currency
 * headers held and the video followed.
 */
#include "shop/special_offer/special_offer_popup_view_model.h"

#include "core/log/log.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/special_offer/special_offer_data.h"
#include "shop/special_offer/special_offer_helper.h"
#include "shop/store/chess_product_factory.h"
#include "shop/store/chess_purchaser.h"
#include "shop/store/days_text.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Shop {

void SpecialOfferPopupViewModel::Init(const HandOver&) {
    try {
        SetState(Fill());
    } catch (const std::exception& error) {
        Log::Error(error.what(), this);
        RequestClose();
        return;
    }
    _headers = _currencyPanel.HoldHeaders();
    if (State().Video.IsVisible) {
        Forget(_video.FollowAvailability(Lifetime(), [this](bool isReady, bool isLoading) {
            Update([&](auto& state) { state.Video.SetReady(isReady, isLoading); });
        }));
    }
}

void SpecialOfferPopupViewModel::Clear() {
    _headers.Release();
}

SpecialOfferPopupViewState SpecialOfferPopupViewModel::Fill() {
    // The id is kept for `Buy`, so the purchase is for the offer on display even if the rotation
    // moves on meanwhile.
    const QString id = _currentSpecialOfferId = _offers.GetCurrentValidSpecialOfferId();
    if (id.isEmpty()) {
        throw std::runtime_error(SpecialOfferHelper::NoOfferMessage);
    }
    const ChessProduct product = _factory.NewProduct(id);
    const auto storeProduct = _purchaser.GetProduct(id);
    // The price text comes from the store, so an offer that the store doesn't list or can't sell
    // is not shown at all.
    if (!storeProduct || !storeProduct->IsAvailableToPurchase) {
        throw std::runtime_error("Invalid product " + id.toStdString());
    }
    if (product.Currencies.IsZero()) {
        throw std::runtime_error("Currencies are empty");
    }
    const SpecialOfferData& look = ProvideSpecialOfferData(id);
    return {.IsInteractable = true,
            .Logo = look.Picture("logo"),
            .ThemeTitle = _texts.Localize(look.TitleKey()),
            .HasLogoIdleAnimation = look.HasLogoIdleAnimation,
            .GoldValue = product.Currencies.Gold,
            .EnergyValue = product.Currencies.Energy,
            .NoAdsValueText = DaysText(_texts, product.TempNoAdsDays),
            .PriceText = storeProduct->LocalizedPriceString,
            .SecondsLeft = _offers.GetSecondsToEndSpecialOffer(),
            .Bonus = _bonuses.OfSpecialOffer(product),
            .Video = _video.TakeOffer()};
}

Task<> SpecialOfferPopupViewModel::Buy() {
    // Changes both flags in one update, so the popup is never buying and interactable at once.
    const auto setBuying = [this](bool isBuying) {
        Update([&](auto& state) {
            state.IsBuying = isBuying;
            state.IsInteractable = !isBuying;
        });
    };
    setBuying(true);
    const bool isBought = co_await _purchaser.BuyProductAsync(_currentSpecialOfferId, this);
    setBuying(false);
    // A purchase that didn't go through leaves the popup open and interactable for another try.
    if (isBought) {
        RequestClose();
    }
}

void SpecialOfferPopupViewModel::RequestWatchRV() {
    // A request may arrive while the video can't be watched, so the state decides here, whatever
    // the view sent.
    if (State().Video.IsInteractable) {
        _video.Watch(State().Video.Currency, Lifetime(), [this] { RequestClose(); });
    }
}

void SpecialOfferPopupViewModel::RequestClose() {
    _ui.ClosePopup(Tag);
}

} // namespace Chess::Shop

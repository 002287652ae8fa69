/*
 * Fills the currency offer popup from the data handed over in the bundle and closes it after a
 * purchase or a watched video. `Init` must come first, since buying and watching both use the
 * offer it stores.
 */
#include "shop/currency_offer/currency_offer_popup_view_model.h"

#include "core/analytics/user_activity.h"
#include "core/log/log.h"
#include "runtime/format.h"
#include "shop/shop_screen/shop_item_mapper.h"
#include "shop/store/chess_purchaser.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Shop {

void CurrencyOfferPopupViewModel::Init(const HandOver&) {
    _offer = _bundle.Get<CurrencyOfferData>(BundleKey::CurrencyOfferData);
    const OfferVideoState video = _video.TakeOffer();
    _activity.CurrencyPopupShow();
    // The pack is mapped from both products, so if either is missing the popup closes before any
    // state is set.
    if (!_purchaser.GetProduct(_offer.ProductID) || !_purchaser.GetProduct(_offer.ReferenceProductID)) {
        Log::Error(Format("Product with ID {0} does not exist", _offer.ProductID), this);
        RequestClose();
        return;
    }
    const CurrencyOfferItem pack =
        _mapper.MapPack(_offer.ProductID, _offer.Currency, _offer.ReferenceProductID);
    SetState({.ExtraValue = pack.ExtraPercentage,
              .IAPCurrencyValue = pack.CurrencyAmount,
              .IAPCurrencyIcon = pack.Picture,
              .NoAdsDuration = pack.NoAdsDuration,
              .IAPPrice = pack.FormattedPrice,
              .Chest = _offer.Currency == CurrencyType::MONEY ? "shop/gold_hoard" : "shop/energy_hoard",
              .Video = video});
    // Later changes touch only the video part of the state; the pack stays as mapped above.
    Forget(_video.FollowAvailability(Lifetime(), [this](bool isReady, bool isLoading) {
        Update([&](auto& state) { state.Video.SetReady(isReady, isLoading); });
    }));
}

Task<> CurrencyOfferPopupViewModel::Buy() {
    _activity.UserClickBuyCurrencyOffer();
    // A purchase that doesn't succeed leaves the popup open for another try.
    if (co_await _purchaser.BuyUnlessRestrictedAsync(_offer.ProductID, this)) {
        RequestClose();
    }
}

void CurrencyOfferPopupViewModel::RequestRVWatch() {
    if (!State().Video.IsInteractable) {
        return;
    }
    // Cleared before the video starts, so a second tap stops at the check above.
    Update([](auto& state) { state.Video.IsInteractable = false; });
    _activity.UserClickRewardedVideoCurrencyOffer();
    // Closing is left to the callback, so the popup remains until `Watch` calls it.
    _video.Watch(_offer.Currency, Lifetime(), [this] { RequestClose(); });
}

void CurrencyOfferPopupViewModel::RequestClose() {
    _ui.ClosePopup(Tag);
}

} // namespace Chess::Shop

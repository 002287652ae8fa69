#include "shop/shop_screen/shop_view_model.h"

#include "account/wallet/wallet.h"
#include "core/analytics/user_activity.h"
#include "shop/ads/advertisement.h"
#include "shop/currency_offer/offer_video.h"
#include "shop/segmentation/segmentation.h"
#include "shop/shop_screen/shop_item_mapper.h"
#include "shop/special_offer/special_offer_helper.h"
#include "shop/store/chess_purchaser.h"
#include "shop/store/product_pictures.h"
#include "shop/store/purchase_delivery.h"
#include "ui/framework/home/home_context.h"

namespace Chess::Shop {

// The offers are there from the first state: when the same offers come back, the tab keeps its rows and
// panels instead of taking them apart for an empty list and making them anew.
ShopViewState ShopViewModel::InitState(const HandOver& data) {
    const ShopTabID tab = data.Or(DesiredTab());
    return {tab, ItemsOf(tab)};
}

void ShopViewModel::Init(const HandOver&) {
    Observe(_delivery, &PurchaseDelivery::OnProductCredited, [this] { Refresh(); });
    _ads.OnRewardedVideoAvailabilityChanged(Lifetime(), [this](bool) { Refresh(); });
}

void ShopViewModel::Reload() {
    // A video that could not be had when the shop was last shown may be had now.
    _ads.LoadRewardedAd();
    Show(DesiredTab());
}

ShopTabID ShopViewModel::DesiredTab() const {
    return _home.Data().ShopDesiredTabId.value_or(DefaultShopTabId);
}

void ShopViewModel::RequestShopTab(ShopTabID tabId) {
    if (tabId != State().CurrentSelectedTab) {
        Show(tabId);
    }
}

void ShopViewModel::RequestWatchRv(const QString& currency) {
    const auto type = EnumFromName<CurrencyType>(currency);
    _video.Watch(type, {}, [=, this] {
        type == CurrencyType::ENERGY ? _activity.ShopRvWatchedForEnergy() : _activity.ShopRvWatchedForGold();
    });
}

Task<> ShopViewModel::Buy(QString productId) {
    if (!co_await _purchaser.BuyUnlessRestrictedAsync(productId, this)) {
        // The attempt may have connected the store, which brings the prices.
        Refresh();
    }
}

void ShopViewModel::Show(ShopTabID tab) {
    SetState({tab, ItemsOf(tab)});
}

std::vector<ShopListItem> ShopViewModel::ItemsOf(ShopTabID tab) {
    switch (tab) {
    case ShopTabID::PRODUCTS: {
        const auto bundles = _mapper.Bundles();
        return {bundles.begin(), bundles.end()};
    }
    case ShopTabID::GOLD:
        return CurrencyItems(CurrencyType::MONEY);
    case ShopTabID::ENERGY:
        return CurrencyItems(CurrencyType::ENERGY);
    case ShopTabID::NONE:
        throw std::out_of_range("The shop has no such tab");
    }
}

std::vector<ShopListItem> ShopViewModel::CurrencyItems(CurrencyType currency) {
    std::vector<ShopListItem> items;
    _offers.UpdateSpecialOffer();
    if (_offers.IsSpecialOfferOnShow()) {
        items.emplace_back(_mapper.MapSpecialOffer(_offers.GetCurrentValidSpecialOfferId(), currency));
    }
    std::ranges::move(_mapper.Packs(currency), std::back_inserter(items));
    if (_segmentation.Config().IsShopRvEnabled) {
        items.emplace_back(
            RvOfferItem{.Id = Format("rv_{0}_offer", EnumName(currency)),
                        .CurrencyAmount = PartOf(_wallet.AmountOf(OfferVideo::RewardFor(currency)), currency),
                        .Currency = currency,
                        .Picture = PilePicture(currency),
                        .IsRvAvailable = _ads.IsRewardedAdLoaded(),
                        .IsRvLoading = _ads.IsRewardedAdLoading()});
    }
    return items;
}

} // namespace Chess::Shop

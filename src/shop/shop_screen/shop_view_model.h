/*
 * Drives a shop screen whose whole content is a selected tab and its list of rows. A request for
 * another tab, a credited product and a change in video availability all end in `Show`, which
 * builds the rows anew and replaces the whole state. Purchases, videos and previews are handed to
 * their services.
 */
#pragma once

#include "shop/shop_screen/shop_items.h"
#include "ui/framework/home/home_context_data.h"
#include "ui/framework/view/view_model.h"

namespace Chess {
class HomeContext;
class UserActivity;
} // namespace Chess

namespace Chess::Accounts {
class Wallet;
}

namespace Chess::Shop {

class Advertisement;
class ChessPurchaser;
class OfferVideo;
class PurchaseDelivery;
class Segmentation;
class ShopItemMapper;
class SpecialOfferHelper;

struct ShopViewState {
    ShopTabID CurrentSelectedTab = ShopTabID::GOLD;
    // Belongs to `CurrentSelectedTab`: the two are set together, so the rows of one tab never
    // stand under another.
    std::vector<ShopListItem> CurrentItems;

    VIEW_FIELDS(CurrentSelectedTab, CurrentItems)
};

/// The shop tab of the home screen: bundles, gold and energy. Each time it is shown, it starts on the tab
/// that it is handed or that `HomeContext` asks for.
class ShopViewModel : public ViewModel<ShopViewState> {
    Q_OBJECT

public:
    static constexpr ShopTabID DefaultShopTabId = ShopTabID::GOLD;

    ShopViewModel(ShopItemMapper& mapper, ChessPurchaser& purchaser, PurchaseDelivery& delivery,
                  SpecialOfferHelper& offers, BonusPresenter& bonuses, OfferVideo& video, Advertisement& ads,
                  Segmentation& segmentation, Accounts::Wallet& wallet, UserActivity& activity,
                  HomeContext& home)
        : _mapper(mapper), _purchaser(purchaser), _delivery(delivery), _offers(offers), _bonuses(bonuses),
          _video(video), _ads(ads), _segmentation(segmentation), _wallet(wallet), _activity(activity),
          _home(home) {}

    // Does nothing for the tab already selected, so a repeated tap rebuilds no rows.
    void RequestShopTab(ShopTabID tabId);

    Q_INVOKABLE void SelectTab(const QString& tabId) { RequestShopTab(EnumFromName<ShopTabID>(tabId)); }
    Q_INVOKABLE void RequestBuyProduct(const QString& productId) { Forget(Buy(productId)); }
    Q_INVOKABLE void RequestWatchRv(const QString& currency);
    Q_INVOKABLE void RequestAvatarPreview(int avatarId) { _bonuses.ShowAvatarPreview(avatarId); }
    Q_INVOKABLE void RequestBoardPreview(int boardId) { _bonuses.ShowBoardPreview(boardId); }

private:
    ShopViewState InitState(const HandOver& data) override;
    void Init(const HandOver&) override;
    // Goes back to the desired tab, even if the player had last chosen another one.
    void Reload() override;

    ShopTabID DesiredTab() const;
    void Refresh() { Show(State().CurrentSelectedTab); }
    void Show(ShopTabID tab);
    std::vector<ShopListItem> ItemsOf(ShopTabID tab);
    // Can change stored data: it first lets `SpecialOfferHelper` start the next offer if one is
    // due. The special offer comes first, then the packs, then the video.
    std::vector<ShopListItem> CurrencyItems(CurrencyType currency);
    // Takes the id by value, because the coroutine can outlive the caller's string once it waits.
    // Only an attempt that returns false refreshes here; a credited product does so through
    // `OnProductCredited`.
    Task<> Buy(QString productId);

    ShopItemMapper& _mapper;
    ChessPurchaser& _purchaser;
    PurchaseDelivery& _delivery;
    SpecialOfferHelper& _offers;
    BonusPresenter& _bonuses;
    OfferVideo& _video;
    Advertisement& _ads;
    Segmentation& _segmentation;
    Accounts::Wallet& _wallet;
    UserActivity& _activity;
    HomeContext& _home;
};

/// The same shop for `ShopPopup`, which can come and go while the tab exists.
class ShopPopupViewModel : public ShopViewModel {
public:
    using ShopViewModel::ShopViewModel;
};

} // namespace Chess::Shop

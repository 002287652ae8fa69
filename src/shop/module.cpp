/*
 * Enters the shop's services and views into the service container in two steps: first ads,
 * consent, rating and the currency panel, then the store with its screens and offers. The second
 * step builds on the first, so both are needed for the offers to work.
 */
#include "shop/module.h"

#include "platform/application_info.h"
#include "shop/ads/ad_mob_ads.h"
#include "shop/ads/ad_revenue.h"
#include "shop/ads/advertisement.h"
#include "shop/ads/no_ads_period.h"
#include "shop/bonus/bonus_rewards.h"
#include "shop/consent/consent_handler.h"
#include "shop/currency_offer/currency_offer_popup_view_model.h"
#include "shop/currency_offer/out_of_currency_flow.h"
#include "shop/currency_panel/currency_header_view_models.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/purchase_summary/purchase_summary_view_model.h"
#include "shop/rate_app/rate_app.h"
#include "shop/rate_app/rate_app_question_popup_view_model.h"
#include "shop/rewards_list/rewards_list.h"
#include "shop/rewards_list/rewards_list_popup_view_model.h"
#include "shop/segmentation/segmentation.h"
#include "shop/shop_screen/shop_item_mapper.h"
#include "shop/shop_screen/shop_popup.h"
#include "shop/shop_screen/shop_view_model.h"
#include "shop/special_offer/special_offer_button_view_model.h"
#include "shop/special_offer/special_offer_helper.h"
#include "shop/special_offer/special_offer_popup_view_model.h"
#include "shop/store/chess_product_factory.h"
#include "shop/store/chess_purchaser.h"
#include "shop/store/consumable_purchase_storage.h"
#include "shop/store/purchase_delivery.h"
#include "ui/framework/home/developer_actions.h"
#include "ui/framework/home/home_registry.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Shop {

void RegisterAdsAndPanels(Services& services) {
    services.Add<ConsentHandler>();
    services.Add<Segmentation>();

    services.Add<AdMobAds>();
    services.Add<AdRevenue>();
    services.Add<NoAdsPeriod>();
    services.Add<Advertisement>();
    // Registered by its tag alone, without a view model type.
    AddPlainView(services, Advertisement::BreakPanelTag);

    services.Add<RateAppStorage>();
    services.Add<RateApp>();
    AddView<RateAppQuestionPopupViewModel>(services);

    // The panel and both headers take this by reference. They have to share one count, or a hold
    // taken through the panel wouldn't reach the headers.
    services.Add<CurrencyHeaderHolds>();
    AddView<GoldHeaderViewModel>(services);
    AddView<EnergyHeaderViewModel>(services);
    // `ShowPanel` is given the same constant, so the panel is found under the tag it was
    // registered with.
    AddView<CurrencyPanelViewModel>(services, CurrencyPanelViewModel::Tag);
    services.Add<ShopPopup>();
}

void RegisterStore(Services& services) {
    services.Add<Purchaser>();
    services.Add<ChessProductFactory>();
    services.Add<ConsumablePurchaseStorage>();
    services.Add<PurchaseDelivery>();
    services.Add<ChessPurchaser>();
    // `Get` runs during registration here, so `ApplicationInfo` has to be in the container before
    // this call, and on Android `DeveloperActions` too.
    if (services.Get<ApplicationInfo>().Target == Platform::Android) {
        services.Get<DeveloperActions>().Add({"ForceConsumeProducts", "Consume products", [&] {
                                                  // The purchaser is looked up only when the action
                                                  // runs. The lambda holds the container by reference,
                                                  // so the container must outlive the action.
                                                  Forget(services.Get<Purchaser>().ForceConsumeProducts());
                                              }});
    }
    AddRepeatedView<PurchaseSummaryViewModel>(services, "PurchaseSummaryPopup");

    services.Add<BonusPresenter>();
    // Its constructor takes `Advertisement` and `Segmentation`, which come from
    // `RegisterAdsAndPanels`.
    services.Add<OfferVideo>();
    services.Add<ShopItemMapper>();
    AddView<ShopViewModel>(services);
    AddView<ShopPopupViewModel>(services);
    // The assignment replaces whatever the shop tab held before.
    services.Get<HomeRegistry>().Tabs[NavigationBarTab::SHOP] = {"ShopView"};

    services.Add<SpecialOfferHelper>();
    AddView<SpecialOfferButtonViewModel>(services);
    AddView<SpecialOfferPopupViewModel>(services);
    AddPlainView(services, SpecialOfferButtonViewModel::InputBlockerTag);

    AddView<CurrencyOfferPopupViewModel>(services);
    services.Add<OutOfCurrencyFlow>();
    // Code that knows only the wallet's interface gets the flow through this binding, and so needs
    // no include from the shop.
    services.Bind<Accounts::IOutOfCurrencyOffer, OutOfCurrencyFlow>();

    services.Add<RewardsListStorage>();
    services.Add<RewardsList>();
    AddView<RewardsListPopupViewModel>(services, RewardsListPopupViewModel::Tag);
}

} // namespace Chess::Shop

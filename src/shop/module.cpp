#include "shop/module.h"

#include "shop/ads/ad_mob_ads.h"
#include "shop/ads/ad_revenue.h"
#include "shop/ads/advertisement.h"
#include "shop/ads/no_ads_period.h"
#include "shop/consent/consent_handler.h"
#include "shop/currency_panel/currency_header_view_models.h"
#include "shop/currency_panel/currency_panel_view_model.h"
#include "shop/rate_app/rate_app.h"
#include "shop/rate_app/rate_app_question_popup_view_model.h"
#include "shop/segmentation/segmentation.h"
#include "shop/shop_screen/shop_popup.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Shop {

void RegisterAdsAndPanels(Services& services) {
    services.Add<ConsentHandler>();
    services.Add<Segmentation>();

    services.Add<AdMobAds>();
    services.Add<AdRevenue>();
    services.Add<NoAdsPeriod>();
    services.Add<Advertisement>();
    AddPlainView(services, Advertisement::BreakPanelTag);

    services.Add<RateAppStorage>();
    services.Add<RateApp>();
    AddView<RateAppQuestionPopupViewModel>(services);

    AddView<GoldHeaderViewModel>(services);
    AddView<EnergyHeaderViewModel>(services);
    AddView<CurrencyPanelViewModel>(services, CurrencyPanelViewModel::Tag);
    services.Add<ShopPopup>();
}

} // namespace Chess::Shop

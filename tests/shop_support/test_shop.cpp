/*
 * Registers the real shop services over the sandboxes and brings them to the state a test needs.
 * RegisterTestShop comes first, then StartShop; the functions that make something due write stored
 * counters or times instead of playing through games and days.
 */
#include "shop_support/test_shop.h"

#include "core/player/storages.h"
#include "game/model/game_services.h"
#include "platform/sandbox/module.h"
#include "platform/sandbox/sandbox_consent.h"
#include "shop/ads/advertisement.h"
#include "shop/module.h"
#include "shop/rate_app/rate_app.h"
#include "shop/segmentation/segmentation.h"
#include "shop/shop_screen/shop_popup.h"
#include "ui/framework/view/view_catalog.h"

namespace Chess::Testing {

using namespace Shop;

void RegisterTestShop(Services& services) {
    services.Add<Game::ReviewStatus>();
    RegisterSandboxes(services);
    RegisterAdsAndPanels(services);
    AddPlainView(services, ShopPopup::Tag);
}

void StartShop(TestPhone& phone) {
    // Zero before the ads are initialized, so that their first videos load at once.
    phone.Get<SandboxAds>().LoadTime = {};
    phone.Get<SandboxConsent>().Answer(true);
    // Initializing the segmentation can report an event; putting the earlier list back keeps it
    // out of what a test reads.
    const QStringList earlierEvents = phone.TakeEvents();
    phone.Get<Segmentation>().Initialize();
    phone.Fakes.Analytics.Events = earlierEvents;
    phone.Get<Advertisement>().Initialize();
    phone.Get<RateApp>().Init();
}

void MakeInterstitialDue(TestPhone& phone) {
    auto& stats = phone.Get<StatsStorage>();
    stats.PlayerReturnsCount.Set(2);
    stats.GamesPlayedForAds.Set(4);
    stats.GamesPlayedWithoutInterstitialForAds.Set(2);
    phone.Get<Advertisement>().LoadAds();
}

void MakeRateQuestionDue(TestPhone& phone) {
    phone.Get<RateAppStorage>().ShowStartTimestampSeconds.Set(1);
}

void WatchAd(TestPhone& phone) {
    auto& ads = phone.Get<SandboxAds>();
    // An ad that is preceded by a break isn't on screen yet.
    if (!ads.Showing()) {
        phone.Advance(Advertisement::BreakDuration);
    }
    ASSERT_TRUE(ads.Showing()) << "No ad is on screen";
    phone.Advance(ads.TimeToReward());
    ads.Close();
}

} // namespace Chess::Testing

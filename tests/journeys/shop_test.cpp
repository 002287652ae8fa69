/*
 * Plays through buying, earning by video and the ads themselves, using a sandbox payment sheet and
 * sandbox ads, and compares the shown panels with the wallet. Consent to ads is given before each
 * test body, so tests about refusal have to take it back before launching. Remote values and
 * service replacements are likewise set before the start that should use them. Restarts serve to
 * show what is kept, credited late or offered anew. The expected balances build on a new player's
 * 1000 gold and 16 energy.
 */
#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "core/avatars/avatar_provider.h"
#include "core/player/storages.h"
#include "game/skins/skin_unlock_data_handler.h"
#include "journey_support/journey.h"
#include "platform/sandbox/sandbox_ads.h"
#include "shop/ads/advertisement.h"
#include "shop/ads/no_ads_period.h"
#include "shop/rate_app/rate_app.h"
#include "shop/shop_screen/shop_popup.h"
#include "ui/framework/window/game_window.h"

#include <QQuickItem>

namespace Chess::Testing {
namespace {

using Accounts::Amount;
using namespace Shop;

struct ShopJourney : Journey {
    ShopJourney() { ConsentsToAds = true; }

    Amount Balance() { return Get<Accounts::Wallet>().Balance(); }

    // Pays at once and returns when the sheet is gone, not when the goods have arrived; callers
    // wait for the effect they need. The offer's name in the path picks its button among those of
    // the other offers.
    void Buy(const QString& offer) {
        Tap(offer + "/buyButton");
        Tap("payButton");
        WaitGone("paymentSheet");
    }
};

TEST_F(ShopJourney, BoughtGoldFliesIntoTheHeader) {
    Start();
    Tap("shopTab");
    Wait("chess_gold_big_pack");
    Screenshot("shop_gold");
    Tap("chess_gold_big_pack/buyButton");
    WaitForText("paymentPrice", "$5.99");
    Screenshot("payment_sheet");
    Tap("payButton");
    // While the coins are in flight the header must still show the old 1000; the 7000 of the pack
    // are added to it only afterwards.
    WaitUntil([this] { return Property("currencyFlight", "running").toBool(); }, "the coins");
    EXPECT_EQ(Text("goldHeader"), "1000");
    WaitForText("goldHeader", "8000");
    // Gives any second credit time to arrive before the wallet is compared with the exact sum.
    Advance(5s);
    EXPECT_EQ(Balance().Gold, 8000);
}

// The panels are made a few at a time; every offer must have one again after the shop was left, and after
// another of its tabs.
TEST_F(ShopJourney, EveryOfferHasItsPanelAgainWhenTheShopComesBack) {
    Start();
    Tap("shopTab");
    Wait("chess_gold_big_pack/buyButton");
    // Leaves as soon as one offer is up, when the others may still be in the making, so coming
    // back has to finish what was cut short.
    Tap("menuTab");
    Tap("shopTab");
    for (const char* offer : {"chess_gold_monster_pack", "chess_gold_giant_pack", "chess_gold_big_pack"}) {
        Wait(QString(offer) + "/buyButton");
    }
    Tap("energyTab");
    // The label of the chosen tab grows in as the other one's shrinks away.
    Advance(100ms);
    EXPECT_THAT(Property("energyTab", "labelSize").toReal(), testing::AllOf(testing::Gt(5), testing::Lt(37)));
    EXPECT_THAT(Property("goldTab", "labelSize").toReal(), testing::AllOf(testing::Gt(1), testing::Lt(33)));
    // With 250 ms advanced since the tap the change must be over, at exactly 38 and 0 rather than
    // somewhere between.
    Advance(150ms);
    EXPECT_EQ(Property("energyTab", "labelSize").toReal(), 38);
    EXPECT_EQ(Property("goldTab", "labelSize").toReal(), 0);
    Wait("chess_energy_big_pack/buyButton");
    Tap("goldTab");
    Wait("chess_gold_monster_pack/buyButton");
}

// A new home screen holds the shop's offers of the last visit, hidden. When the same offers come back, their
// panels stay instead of being taken apart and made again while the tab slides in.
TEST_F(ShopJourney, TheShopKeepsThePanelsOfOffersThatComeBack) {
    // Shown or not.
    const std::function<QQuickItem*(QQuickItem&, const QString&)> find = [&](QQuickItem& item,
                                                                             const QString& name) {
        // Searches depth first, starting with the item itself, and gives null if no name matches.
        // It goes through child items directly because hidden ones have to be found as well.
        QQuickItem* found = item.objectName() == name ? &item : nullptr;
        for (QQuickItem* child : item.childItems()) {
            found = found ? found : find(*child, name);
        }
        return found;
    };
    Start();
    Tap("shopTab");
    Wait("chess_gold_big_pack/buyButton");
    Tap("menuTab");
    // Going to the settings and back is what makes the new home screen; the second after it leaves
    // time for the hidden panels.
    Tap("settingsButton");
    Wait("SettingsView");
    Back();
    Wait("menuTab");
    Advance(1s);
    QQuickItem* shop = find(*Game().Window().contentItem(), "ShopView");
    ASSERT_TRUE(shop);
    // The QPointer turns null if the panel is destroyed, so it can tell a kept panel from one made
    // again under the same name.
    const QPointer<QQuickItem> panel = find(*shop, "chess_gold_big_pack");
    // The button inside shows that the panel has its content and isn't just an empty holder.
    ASSERT_TRUE(panel && find(*panel, "buyButton"));
    Tap("shopTab");
    Advance(1s);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel, &Item("chess_gold_big_pack"));
}

// Paying late closes the sheet without a credit, so energy stays at 16. The next start adds the
// pack's 130 to make 146, and one more start must not add them again.
TEST_F(ShopJourney, APurchaseCutShortByAKillIsCreditedOnceAtTheNextStart) {
    Start();
    Tap("energyHeader");
    Screenshot("shop_energy");
    Tap("chess_energy_big_pack/buyButton");
    Tap("payLateButton");
    WaitGone("paymentSheet");
    EXPECT_EQ(Balance().Energy, 16);
    Restart();
    EXPECT_EQ(Balance().Energy, 146);
    Restart();
    EXPECT_EQ(Balance().Energy, 146);
}

TEST_F(ShopJourney, BundlesUnlockInOrderAlsoAfterARestart) {
    Start();
    Tap("shopTab");
    Tap("productsTab");
    // A bundle shows its price only once the one before it is owned; until then its button says
    // Unlock.
    WaitForText("chess_product_list_2/buyButton", "Unlock");
    Buy("chess_product_list_1");
    WaitForText("chess_product_list_2/buyButton", "$3.99");

    Restart();
    Tap("shopTab");
    Tap("productsTab");
    Wait("chess_product_list_1/ownedIcon");
    Screenshot("shop_bundles");
    // Owning the first bundle opens only the second, and that has to hold after a restart too.
    EXPECT_FALSE(CanTap("chess_product_list_3/buyButton"));
    Buy("chess_product_list_2");
    WaitForText("chess_product_list_3/buyButton", "$5.99");
    // The fourth bundle can't be bought yet, as the third isn't owned, but its board can still be
    // previewed.
    Tap("chess_product_list_4/bonusBoard");
    Wait("SkinPreviewDialogView");
}

TEST_F(ShopJourney, TheFirstOfferCountsDownAndGivesAllItShows) {
    Start();
    WaitForText("specialOfferTimeLeft", "1d 23h 59m");
    Screenshot("menu_offers");
    Tap("specialOfferButton");
    // The chest opens behind a blocker that takes every tap.
    Screenshot("special_offer_opening");
    WaitForText("offerTimer", "1d 23h 59m");
    Screenshot("special_offer");
    Tap("bonusAvatar1");
    // The path names the preview because the offer's popup stays open beneath it and is bought
    // from next.
    Tap("SkinPreviewDialogView/closeButton");
    Buy("SpecialOfferPopupView");
    WaitGone("SpecialOfferPopupView");
    EXPECT_FALSE(IsShown("specialOfferButton"));

    // The offer adds 2500 gold to 1000 and 30 energy to 16.
    EXPECT_EQ(Balance(), Amount(3500, 46));
    EXPECT_TRUE(Get<AvatarProvider>().IsUnlocked(55) && Get<AvatarProvider>().IsUnlocked(56));
    EXPECT_TRUE(Get<Game::SkinUnlockDataHandler>().WasSkinUnlocked(16));
    // Some time has passed since the purchase, so slightly less than 14 days are left; rounding up
    // gives the full number.
    EXPECT_EQ(ceil<std::chrono::days>(Get<NoAdsPeriod>().EndTime() - Time.UtcNow()).count(), 14);
}

// The shop begins the next offer once the break after the last one is over; the menu shows it as soon as it
// is back in view.
TEST_F(ShopJourney, AnOfferBegunByTheShopShowsOnTheMenuAtOnce) {
    // 0.1 hours are 6 minutes, so the offer and its break together take 12, and the 13 minutes
    // below go past both.
    Remote["special_offer_display_time_in_hours"] = 0.1;
    Remote["special_offer_break_time_in_hours"] = 0.1;
    Start();
    Wait("specialOfferButton");
    Advance(13min);
    // The break is over by now, yet the menu begins no offer by itself; it takes the visit to the
    // shop.
    WaitGone("specialOfferButton");
    Tap("shopTab");
    Wait("chess_gold_big_pack");
    Tap("menuTab");
    Wait("specialOfferButton");
}

TEST_F(ShopJourney, OutOfEnergyOnlyAVideoWatchedToItsEndPays) {
    // The video is offered in two places: in the special offer's popup, or in the plain currency
    // offer when special offers are off. Restarting in each round makes the remote value count.
    for (const bool hasSpecialOffer : {true, false}) {
        Remote["special_offer_enabled"] = hasSpecialOffer;
        Restart();
        // Read anew in each round, since the first one leaves 3 more energy behind.
        const int energy = Balance().Energy;
        Get<Accounts::IOutOfCurrencyOffer>().UserNeedsEnergy({}, true);
        Tap("watchVideoButton");
        Wait("fullScreenAd");
        Screenshot("video_ad");
        Tap("closeAdButton");
        Screenshot(hasSpecialOffer ? "special_offer_with_video" : "currency_offer");
        // Closing the ad early pays nothing, but the offer stays open for another try.
        EXPECT_EQ(Balance().Energy, energy);

        Tap("watchVideoButton");
        WatchAd();
        WaitGone("watchVideoButton");
        EXPECT_EQ(Balance().Energy, energy + 3);
    }
}

// On a slow network the offer opens before its video has come: the button spins, and takes a tap only once
// the video is there.
TEST_F(ShopJourney, AnOfferWhoseVideoIsOnItsWaySpinsUntilItCanBeWatched) {
    // Set before the start, so that the first video is already slow to load.
    ReplaceServices = [](Services& services) { services.Get<SandboxAds>().LoadTime = 10s; };
    Start();
    const int energy = Balance().Energy;
    Get<Accounts::IOutOfCurrencyOffer>().UserNeedsEnergy({}, true);
    Wait("watchVideoButton");
    EXPECT_TRUE(Property("watchVideoButton", "busy").toBool());
    EXPECT_FALSE(CanTap("watchVideoButton"));
    // The button can't be tapped yet, so this waits until the video has loaded.
    Tap("watchVideoButton");
    WatchAd();
    EXPECT_EQ(Balance().Energy, energy + 3);
}

TEST_F(ShopJourney, TheRewardsListRunsFreeThenFourVideosAndRefillsAfterADay) {
    Start();
    Tap("rewardsListButton");
    // The first box is claimed without an ad; the four after it each cost one video.
    Tap("rewardBox0/claimButton");
    for (int box = 1; box <= 4; ++box) {
        if (box == 2) {
            Screenshot("rewards_list");
        }
        Tap(Format("rewardBox{0}/claimButton", box));
        WatchAd();
    }
    Wait("rewardBox4/claimedIcon");
    // All five boxes together bring 850 gold and 9 energy.
    EXPECT_EQ(Balance(), Amount(1850, 25));

    Restart(24h);
    Tap("rewardsListButton");
    WaitForText("rewardBox0/claimButton", "Free");
    // After the refill only the free box is open; the next one is locked again.
    Wait("rewardBox1/lockIcon");
}

TEST_F(ShopJourney, ConsentIsAskedOnceAndARefusalLoadsNoAd) {
    // Undoes the constructor's consent, so that the sheet comes up and the test can answer it.
    ConsentsToAds.reset();
    Remote["app_open_ad_free_session_count"] = 0;
    Launch();
    Wait("consentSheet");
    Screenshot("consent_sheet");
    Tap("refuseConsentButton");
    Wait("HomeView");

    // The refusal must be remembered: the home screen is reached without an answer to a sheet, and
    // five seconds later there is still no rewarded ad.
    Restart();
    Tap("shopTab");
    Advance(5s);
    EXPECT_FALSE(Get<SandboxAds>().CanShow(AdFormat::Rewarded));
    // The video tile says that none can be had, rather than spin for ever.
    WaitForText("watchVideoButton", "No video now");
    EXPECT_FALSE(Property("watchVideoButton", "busy").toBool());
    EXPECT_FALSE(Property("watchVideoButton", "enabled").toBool());
    Screenshot("shop_no_video");
}

TEST_F(ShopJourney, AdsGreetAReturningPlayerButNotOneWhoHasPaid) {
    // Sets the counters so that an interstitial is due, gives it a second to load and asks for it.
    // A result that is ready at once means that no ad was shown.
    const auto askForInterstitial = [this] {
        Get<StatsStorage>().GamesPlayedForAds.Set(30);
        Get<StatsStorage>().GamesPlayedWithoutInterstitialForAds.Set(1);
        Get<Advertisement>().LoadAds();
        Advance(1s);
        return Get<Advertisement>().ShowInterstitialAdAsync();
    };
    // Leaves the first session free of the ad at start-up, so the second one is the first to be
    // greeted by it.
    Remote["app_open_ad_free_session_count"] = 1;
    Start();
    EXPECT_TRUE(askForInterstitial().isReady());

    // Stops and launches separately because the ad comes before the home screen and has to be
    // watched on the way.
    Stop();
    Launch();
    WatchAd();
    Wait("HomeView");
    // This result stays open while the break panel and the ad are up, so it is let go here instead
    // of being waited for.
    Forget(askForInterstitial());
    Wait(Advertisement::BreakPanelTag);
    Screenshot("ad_break");
    WatchAd();

    // This pack brings no days without ads.
    Get<ShopPopup>().Open();
    Screenshot("shop_popup");
    Buy("ShopPopupView/chess_gold_medium_pack");
    Restart();
    // The restart met no ad and the due interstitial is skipped too, so having paid is enough.
    EXPECT_TRUE(askForInterstitial().isReady());
}

TEST_F(ShopJourney, ScenesEndAboveTheBanner) {
    Start();
    auto& ads = Get<SandboxAds>();
    Forget(ads.Load(AdFormat::Banner, {}));
    Advance(1s);
    ads.SetBannerVisible(true);
    Screenshot("banner");
    // The scene starts at the top, so its height equals the banner's top edge when it ends right
    // above it.
    EXPECT_EQ(Item("HomeView").height(), Item("bannerAd").y());

    ads.SetBannerVisible(false);
    WaitUntil([this] { return Item("HomeView").height() == Item("SandboxView").height(); },
              "the whole height");
}

TEST_F(ShopJourney, AYesToTheRateQuestionOpensTheStoresSheet) {
    // Without this entry the game uses its own interval, which the 11 minutes of the restart are
    // enough to pass.
    Remote.erase("rate_app_first_time_interval");
    Start();
    Restart(11min);
    const auto attempt = Get<RateApp>().TryShowRateAppAndWait();
    Screenshot("rate_question");
    Tap("confirmButton");
    Tap("reviewStar4");
    Screenshot("review_sheet");
    Tap("closeReviewButton");
    // The attempt is complete only after the store's sheet has been closed, not when the question
    // is answered.
    WaitUntil([&] { return attempt.isReady(); });
}

} // namespace
} // namespace Chess::Testing

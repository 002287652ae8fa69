/*
 * Tests when ads may appear and what they pay, against a sandbox ad network whose failures and
 * load times the tests set. Most tests write play statistics first, then ask the advertisement
 * service for an ad and look at what the network shows. Time is advanced by hand, so breaks, video
 * lengths and expiry are met to the second. The last test covers the consent step, without the
 * start-up the others begin with.
 */
#include "core/player/storages.h"
#include "game/model/game_services.h"
#include "platform/application_events.h"
#include "platform/sandbox/sandbox_consent.h"
#include "shop/ads/ad_mob_ads.h"
#include "shop/ads/advertisement.h"
#include "shop/ads/no_ads_period.h"
#include "shop/consent/consent_handler.h"
#include "shop/shop_test.h"
#include "ui/framework/navigation/context.h"

namespace Chess::Shop {
namespace {

// A screen whose only trait of interest is that it allows the banner.
struct BannerScreen : ContextState<int> {
    ChessScreen OnEnter() override { return {"BannerScreen"}; }
    void OnLeave() override {}
    bool CanShowAdBanner() const override { return true; }
};

struct BannerContext : Context<int> {
    explicit BannerContext(ContextInternal& navigation) : Context(navigation) {}
    void Open() { Forget(SetState<BannerScreen>(0)); }
    void OnExit() override {}
};

struct AdsTest : ShopTest {
    void SetUp() override { StartUp(); }

    Advertisement& Ads() { return Get<Advertisement>(); }
    SandboxAds& Network() { return Get<SandboxAds>(); }
    StatsStorage& Stats() { return Get<StatsStorage>(); }

    // Loads, asks and plays the ad to its end. The break panel opens only if an ad is to come;
    // otherwise the request is already answered and nothing needs closing.
    bool InterstitialShows() {
        Ads().LoadAds();
        auto shown = Ads().ShowInterstitialAdAsync();
        if (Ui().IsOpen(Advertisement::BreakPanelTag)) {
            Advance(Advertisement::BreakDuration);
            Network().Close();
        }
        return Await(std::move(shown));
    }

    void OpenBannerScreen() {
        // The banner test sets the same count of 2 before any screen is open and still gets no
        // banner, so there the screen makes the difference.
        Stats().PlayerReturnsCount.Set(2);
        Window->AddStandIn("BannerScreen");
        Use<BannerContext>();
        Get<BannerContext>().Open();
        Window->FinishTransition();
    }

    bool BannerShows() {
        // Hides first, so that a banner left from an earlier step cannot pass for a new one.
        Ads().HideBanner();
        Ads().ShowBannerAd();
        return Network().IsBannerVisible();
    }

    void ReturnToForeground() {
        Get<ApplicationEvents>().SetPaused(true);
        Get<ApplicationEvents>().SetPaused(false);
    }
};

TEST_F(AdsTest, InterstitialsFollowSessionsGamesAndChallenges) {
    // Games and challenges are judged apart, and the spacing shrinks with play. With 4 games in
    // all, 2 since the last ad are enough; with 20, 1 is too few; with 21, 1 is enough. For
    // challenges 5 in all with 4 since is enough, 20 with 3 is not, and 21 needs only 2. The first
    // session shows none, even after 30 games.
    const struct {
        int Session, Games, GamesSince, Challenges, ChallengesSince;
        bool Shows;
    } cases[]{{1, 30, 9, 0, 0, false},  {2, 3, 3, 4, 4, false},  {2, 4, 2, 0, 0, true},
              {2, 20, 1, 20, 3, false}, {2, 21, 1, 0, 0, true},  {2, 0, 0, 5, 4, true},
              {2, 0, 0, 21, 2, true},   {2, 21, 0, 21, 1, false}};
    for (const auto& each : cases) {
        // The distance from the array's start is the row number, which is printed with a failure.
        SCOPED_TRACE(&each - cases);
        Stats().PlayerReturnsCount.Set(each.Session);
        Stats().GamesPlayedForAds.Set(each.Games);
        Stats().GamesPlayedWithoutInterstitialForAds.Set(each.GamesSince);
        Stats().ChallengesPlayed.Set(each.Challenges);
        Stats().ChallengeCounterInterstitial.Set(each.ChallengesSince);
        EXPECT_EQ(InterstitialShows(), each.Shows);
        // Asking again at once must give nothing: a shown ad uses up the play that made it due.
        EXPECT_FALSE(InterstitialShows());
    }
}

TEST_F(AdsTest, AnInterstitialThatFailsStaysDueAndOverlappingRequestsShareOne) {
    MakeInterstitialDue(*this);
    Network().FailsToShow = true;
    EXPECT_FALSE(InterstitialShows());
    EXPECT_TRUE(Logged("Cannot show interstitial ad: error"));

    // The statistics are not touched after the failure, so the next request shows only because the
    // failed one cost nothing. Both waiting callers then hear yes, while the counter rises by one.
    Network().FailsToShow = false;
    auto first = Ads().ShowInterstitialAdAsync();
    auto second = Ads().ShowInterstitialAdAsync();
    WatchAd(*this);
    EXPECT_TRUE(Await(std::move(first)) && Await(std::move(second)));
    EXPECT_EQ(Stats().InterstitialCount.Value(), 1);
}

TEST_F(AdsTest, RemoteSpacingIsUsedUnlessItIsBroken) {
    SetRemote("ads_game_over_config",
              R"({"game_intervals": [{"from": 0, "to": 9, "freq": 0.3}, {"from": 0, "to": 9, "freq": 1}],
        "game_interval_default": 0, "challenge_intervals": [], "challenge_interval_default": 0})");
    Relaunch();
    MakeInterstitialDue(*this);
    // The ad that the built-in spacing would show is held back by the remote one, until the count
    // of games without an ad is raised to 3.
    EXPECT_FALSE(InterstitialShows());
    Stats().GamesPlayedWithoutInterstitialForAds.Set(3);
    EXPECT_TRUE(InterstitialShows());

    // An object without its fields and a text that is no list of amounts must not stop ads: the
    // built-in spacing applies again.
    SetRemote("ads_game_over_config", "{}");
    SetRemote("ad_value_trigger_cents", "oops");
    Relaunch();
    MakeInterstitialDue(*this);
    EXPECT_TRUE(InterstitialShows());
}

TEST_F(AdsTest, AdFreePeriodsAddUpAndSpareOnlyVideos) {
    auto& noAds = Get<NoAdsPeriod>();
    MakeInterstitialDue(*this);
    noAds.Extend(1h);
    noAds.Extend(1h);
    // Pins the exact stored text, so that a change in how the end is saved cannot pass unnoticed.
    EXPECT_EQ(Get<PreferenceStore>().GetString("temp_no_ads_end_time_key"), "5250459866427387904");
    // Two extensions of an hour add up to two: one second before the end there is still no
    // interstitial, while a rewarded ad stays available, and at the end it shows.
    Advance(2h - 1s);
    EXPECT_FALSE(InterstitialShows());
    EXPECT_TRUE(Ads().IsRewardedAdLoaded());
    Advance(1s);
    EXPECT_TRUE(InterstitialShows());
}

TEST_F(AdsTest, AVideoPaysOnlyAtItsEndAndTheNextOneLoads) {
    int rewards = 0;
    // No ad has been loaded yet, so this request shows nothing and must not pay.
    Ads().ShowRewardedAd([&] { ++rewards; });
    EXPECT_FALSE(Network().Showing());

    std::stop_source screen;
    std::vector<bool> reports;
    Ads().OnRewardedVideoAvailabilityChanged(screen.get_token(),
                                             [&](bool isAvailable) { reports.push_back(isAvailable); });
    Ads().ShowRewardedAd([&] { ++rewards; });
    // Closed one second early, the video earns nothing.
    Advance(SandboxAds::VideoLength - 1s);
    Network().Close();
    EXPECT_EQ(rewards, 0);

    // Ends the listener before the last video, whose reward must still come: that one belongs to
    // the request, not to the token.
    screen.request_stop();
    Ads().ShowRewardedAd([&] { ++rewards; });
    WatchAd(*this);
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(reports, ElementsAre(false, false, true, false, true));
    EXPECT_THAT(TakeEvents(), Contains("ad_rv_1"));
}

TEST_F(AdsTest, TheBannerNeedsAScreenThatAllowsItAndSomePlay) {
    Stats().PlayerReturnsCount.Set(2);
    Stats().GamesPlayedForAds.Set(2);
    EXPECT_FALSE(BannerShows());
    OpenBannerScreen();
    // Nobody asks for the banner here; entering the screen is enough.
    EXPECT_TRUE(Network().IsBannerVisible());

    // One game is too few for the banner, so the challenges decide: three are not enough, four
    // are. Review mode hides it whatever the counts.
    Stats().GamesPlayedForAds.Set(1);
    Stats().ChallengesPlayed.Set(3);
    EXPECT_FALSE(BannerShows());
    Stats().ChallengesPlayed.Set(4);
    EXPECT_TRUE(BannerShows());
    Get<Game::ReviewStatus>().IsGameInReviewMode = true;
    EXPECT_FALSE(BannerShows());
}

TEST_F(AdsTest, TheBannerRecoversFromAFailedLoadAndStaysHiddenIfItLoadsTooLate) {
    Stats().GamesPlayedForAds.Set(2);
    Network().FailsToLoad = true;
    OpenBannerScreen();
    EXPECT_FALSE(Network().IsBannerVisible());

    Network().FailsToLoad = false;
    Network().LoadTime = 1s;
    // The banner is hidden while its load still has a second to go, so the late arrival must not
    // bring it up. The loaded banner is kept, though: the last check shows it without any time
    // passing for a new load.
    Ads().ShowBannerAd();
    Ads().HideBanner();
    Advance(1s);
    EXPECT_FALSE(Network().IsBannerVisible());
    EXPECT_TRUE(BannerShows());
}

TEST_F(AdsTest, AppOpenAdsBeginAtTheFourthStartAndExpireAfterFourHours) {
    Stats().PlayerReturnsCount.Set(3);
    EXPECT_FALSE(Await(Ads().LoadAppOpenAdAsync()));
    Stats().PlayerReturnsCount.Set(4);
    EXPECT_TRUE(Await(Ads().LoadAppOpenAdAsync()));

    Advance(4h + 1s);
    // The first return finds the ad a second too old and shows nothing, but a fresh one is ready
    // for the next. The loop runs twice because closing an ad must make another ready as well.
    ReturnToForeground();
    EXPECT_FALSE(Network().Showing());
    for (int times = 0; times < 2; ++times) {
        ReturnToForeground();
        EXPECT_EQ(Network().Showing(), AdFormat::AppOpen);
        Network().Close();
    }
}

TEST_F(AdsTest, NothingLoadsWithoutConsent) {
    Get<SandboxConsent>().Answer(false);
    OpenBannerScreen();
    MakeInterstitialDue(*this);
    // Nine starts are well past the fourth, so the start count cannot be what holds the app-open
    // ad back.
    Stats().PlayerReturnsCount.Set(9);
    Ads().ShowBannerAd();
    Await(Ads().LoadAppOpenAdAsync());
    for (const AdFormat format :
         {AdFormat::AppOpen, AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        EXPECT_FALSE(Network().CanShow(format)) << int(format);
    }
}

// The sum survives a relaunch: 400,000 passes two marks, 599,999 more makes 999,999 and passes
// none, and the last 1 completes 1,000,000. Marks already reported do not come again.
TEST_F(AdsTest, EachRevenueMilestoneIsReportedOnce) {
    const auto milestonesAfter = [this](qint64 microns) {
        emit Network().Paid(microns, "USD");
        return TakeEvents().filter("ad_value_");
    };
    EXPECT_THAT(milestonesAfter(400'000), ElementsAre("ad_value_005", "ad_value_030"));
    Relaunch();
    EXPECT_THAT(milestonesAfter(599'999), IsEmpty());
    EXPECT_THAT(milestonesAfter(1), ElementsAre("ad_value_100"));
}

TEST_F(AdsTest, EachPhoneBuildHasItsOwnUnits) {
    std::set<QString> units;
    for (const Platform target : {Platform::Android, Platform::Ios}) {
        for (const AdFormat format :
             {AdFormat::AppOpen, AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
            units.insert({AdUnitId({target}, format, true), AdUnitId({target}, format, false)});
        }
    }
    // Two platforms, four formats and both values of the flag make 16; a set drops repeats, so a
    // shared unit would lower the number.
    EXPECT_EQ(units.size(), 16u);
}

TEST_F(ShopTest, TheConsentStepEndsWithoutAFormWhenOfflineOrCancelled) {
    auto& consent = Get<ConsentHandler>();
    Get<SandboxConsent>().IsReachable = false;
    EXPECT_FALSE(Await(consent.TryShowConsentFormAsync()));
    // The step counts as completed though no form was shown, so being offline does not hold up the
    // start.
    EXPECT_TRUE(consent.ConsentCompleted());

    Get<SandboxConsent>().IsReachable = true;
    std::stop_source startUp;
    startUp.request_stop();
    EXPECT_FALSE(Await(consent.TryShowConsentFormAsync(startUp.get_token())));
    EXPECT_FALSE(Get<SandboxConsent>().IsOpen() || consent.CanRequestAds());
}

} // namespace
} // namespace Chess::Shop

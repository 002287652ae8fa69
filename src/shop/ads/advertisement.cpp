/*
 * Decides when ads may load and show, and leaves the work to `AdMobAds`. `Initialize` reads the
 * remote configuration, hands over one list of conditions for loading and one for showing per
 * format, then subscribes to payments, banner requests and pause changes. The public methods test
 * those lists through `CanLoad` and `CanShow` before they act. Interstitials share one pending
 * result in `_interstitial`, so overlapping requests end with the same answer. Returning to the
 * foreground shows an app-open ad, or loads one for the next return.
 */
#include "shop/ads/advertisement.h"

#include "core/analytics/user_activity.h"
#include "core/log/bool_text.h"
#include "core/player/storages.h"
#include "game/model/game_services.h"
#include "platform/application_events.h"
#include "shop/ads/ad_mob_ads.h"
#include "shop/ads/ad_revenue.h"
#include "shop/ads/no_ads_period.h"
#include "shop/remote_json.h"
#include "shop/segmentation/segmentation.h"
#include "ui/framework/navigation/context_internal.h"
#include "ui/framework/popups/banner_requests.h"
#include "ui/framework/popups/ui_manager.h"

namespace Chess::Shop {

using enum AdFormat;

constexpr int GamesBeforeBanner = 2;
constexpr int ChallengesBeforeBanner = 4;

Advertisement::Advertisement(AdMobAds& ads, AdRevenue& revenue, NoAdsPeriod& noAds,
                             Segmentation& segmentation, GameRemoteConfig& remoteConfig, StatsStorage& stats,
                             PrefsStorage& prefs, UserActivity& activity, UIManager& ui,
                             ContextInternal& navigation, Game::ReviewStatus& review,
                             BannerRequests& bannerRequests, ApplicationEvents& application, Clock& clock)
    : _ads(ads), _revenue(revenue), _noAds(noAds), _segmentation(segmentation), _remoteConfig(remoteConfig),
      _stats(stats), _prefs(prefs), _activity(activity), _ui(ui), _navigation(navigation), _review(review),
      _bannerRequests(bannerRequests), _application(application), _clock(clock) {
    // An empty list would let everything through, so each format starts with a condition that
    // fails. `SetAdsShowConditions` replaces them all.
    const auto never = [] { return false; };
    for (const AdFormat format : {AppOpen, Banner, Interstitial, Rewarded}) {
        _ads.SetConditions(format, {never}, {never});
    }
}

void Advertisement::Initialize() {
    _ads.Initialize();
    _configuration = ReadRemoteJson<AdvertisementConfiguration>(_remoteConfig.GetAdsConfig);
    // Comes before payments are observed, because each payment is compared with the thresholds
    // present at that moment.
    _revenue.LoadThresholds();
    SetAdsShowConditions();

    Observe(_ads, &AdMobAds::OnPayEventAction, [this](qint64 microns, const QString& currency) {
        CallAndReport([&] { _revenue.Report(microns, currency); });
    });
    Observe(_bannerRequests, &BannerRequests::ShowBannerAd, [this] { ShowBannerAd(); });
    Observe(_bannerRequests, &BannerRequests::HideBanner, [this] { HideBanner(); });
    Observe(_application, &ApplicationEvents::PauseChanged, [this](bool isPaused) {
        // Only the end of a pause matters; its start shows and loads nothing.
        if (!isPaused) {
            Forget(HandleForeground());
        }
    });
}

// The conditions are stored as functions and run at each question, so a purchase, a new segment or
// a changed counter takes effect without setting them again.
void Advertisement::SetAdsShowConditions() {
    // Builds a condition for one format; the inner lambda keeps its own copy of the format.
    const auto isLoaded = [this](AdFormat format) { return [=, this] { return _ads.IsLoaded(format); }; };
    const auto adsAreOn = [this] { return !_noAds.IsActive(); };
    // A count of 1 fails and 2 passes.
    const auto isUserNextSession = [this] { return _stats.PlayerReturnsCount.Value() > 1; };

    const auto segmentAllowsInterstitials = [this] { return _segmentation.Config().IsAdInterstitialEnabled; };
    const auto isDue = [this] { return IsGamePlayConditionSatisfied(); };
    // Being due matters only for showing, so an interstitial can be loaded ahead of its break. One
    // already loaded blocks another load, which would destroy it.
    _ads.SetConditions(
        Interstitial,
        {std::not_fn(isLoaded(Interstitial)), isUserNextSession, adsAreOn, segmentAllowsInterstitials},
        {isLoaded(Interstitial), isUserNextSession, adsAreOn, isDue, segmentAllowsInterstitials});

    // Rewarded videos ignore the no-ads period and the session count. The empty show list passes;
    // `ShowRewardedAd` tests for a loaded video itself.
    _ads.SetConditions(Rewarded, {std::not_fn(isLoaded(Rewarded))}, {});

    const auto isBannerEnabled = [this] { return _remoteConfig.IsBannerAdEnabled(); };
    const auto screenAllowsBanner = [this] { return CanShowBannerAdOnScene(); };
    // Being loaded isn't a condition here, because `AdMobAds::ShowBannerAd` loads a missing banner
    // itself. The screen is tested only for showing.
    _ads.SetConditions(Banner, {isBannerEnabled, isUserNextSession, adsAreOn},
                       {isBannerEnabled, isUserNextSession, adsAreOn, screenAllowsBanner});

    // With 3 free sessions, a count of 3 still fails and 4 passes.
    const auto freeSessionsAreOver = [this] {
        return _stats.PlayerReturnsCount.Value() > _remoteConfig.GetAppOpenAdFreeSessionCount();
    };
    const auto isExpired = [this] { return _ads.IsAppOpenAdExpired(); };
    const auto isAvailable = [this] { return _ads.IsAppOpenAdAvailable(); };
    const auto segmentAllowsAppOpen = [this] { return _segmentation.Config().IsAdAppOpenEnabled; };
    // Loading requires an expired or missing ad, so one that can still be shown isn't thrown away.
    _ads.SetConditions(
        AppOpen, {adsAreOn, freeSessionsAreOver, isExpired, segmentAllowsAppOpen},
        {adsAreOn, freeSessionsAreOver, std::not_fn(isExpired), isAvailable, segmentAllowsAppOpen});
}

// Games and challenges are counted apart, and either one being due is enough. The total played
// picks the interval, and the count since the last ad is measured against it.
bool Advertisement::IsGamePlayConditionSatisfied() const {
    return _configuration.Games.CanSeeAd(_stats.GamesPlayedForAds.Value(),
                                         _stats.GamesPlayedWithoutInterstitialForAds.Value()) ||
           _configuration.Challenges.CanSeeAd(_stats.ChallengesPlayed.Value(),
                                              _stats.ChallengeCounterInterstitial.Value());
}

bool Advertisement::CanShowBannerAdOnScene() const {
    // Either count is enough: one game with four challenges passes, one game with three doesn't.
    const bool hasPlayedEnough = _stats.GamesPlayedForAds.Value() >= GamesBeforeBanner ||
                                 _stats.ChallengesPlayed.Value() >= ChallengesBeforeBanner;
    // The state may be null, so it is tested before it is asked.
    return _navigation.State() && _navigation.State()->CanShowAdBanner() && !_review.IsGameInReviewMode &&
           hasPlayedEnough;
}

void Advertisement::LoadAds() {
    LoadRewardedAd();
    LoadInterstitialAd();
}

void Advertisement::LoadRewardedAd() {
    if (_ads.CanLoad(Rewarded)) {
        _ads.LoadRewardedAd();
    }
}

void Advertisement::LoadInterstitialAd() {
    if (!_ads.CanLoad(Interstitial)) {
        Log::Info("Cannot load interstitial ad", this);
        return;
    }
    Log::Info("Loading interstitial ad", this);
    // Not awaited: the caller goes on at once, and a later `CanShow` finds out whether an ad came.
    Forget(_ads.Load(Interstitial));
}

Task<bool> Advertisement::ShowInterstitialAdAsync() {
    // A break is already running, so this caller waits for its result and starts no panel or ad of
    // its own.
    if (_interstitial) {
        co_return co_await _interstitial->Wait(Lifetime());
    }
    Log::Info("Checking if Interstitial can be shown", this);
    if (!_ads.CanShow(Interstitial)) {
        Log::Info("Cannot show interstitial ad", this);
        // The missing ad may be the reason for the refusal, so a load is tried for a later break.
        LoadInterstitialAd();
        co_return false;
    }
    bool isDisplayed = false;
    // Set before the first wait, so a request that arrives while the panel is up finds it.
    _interstitial.emplace();
    // Reads `isDisplayed` when the coroutine ends, so waiters get the final answer, and an
    // exception before the ad was displayed gives them false. The member is emptied before the
    // result is set, so a resumed waiter can begin a new break.
    const auto finish =
        Finally([&] { std::exchange(_interstitial, std::nullopt)->TrySetResult(isDisplayed); });

    co_await ShowBreakPanel();
    Log::Info("Showing interstitial ad", this);
    isDisplayed = co_await _ads.ShowInterstitialAd();
    if (isDisplayed) {
        _activity.AdsInterstitialClose();
    }
    LoadInterstitialAd();
    co_return isDisplayed;
}

Task<> Advertisement::ShowBreakPanel() {
    Log::Info("Showing break interstitial panel", this);
    _ui.ShowPanel(BreakPanelTag);
    // The panel stays for 1.2 seconds and is closed before the ad is requested.
    co_await _clock.Delay(BreakDuration, Lifetime());
    _ui.ClosePanel(BreakPanelTag);
}

bool Advertisement::IsRewardedAdLoaded() const {
    return _ads.IsLoaded(Rewarded);
}

bool Advertisement::IsRewardedAdLoading() const {
    return _ads.IsRewardedAdLoading();
}

void Advertisement::ShowRewardedAd(std::function<void()> onRewardReceivedAction) {
    if (!IsRewardedAdLoaded()) {
        return;
    }
    // The call returns before the video ends, so the action is moved into the callback. A video
    // that earns no reward runs neither the analytics nor the action.
    Forget(_ads.ShowRewardedAd([this, action = std::move(onRewardReceivedAction)](bool isGranted) {
        if (isGranted) {
            _activity.AdsRewardedVideoWatched();
            action();
        }
    }));
}

void Advertisement::OnRewardedVideoAvailabilityChanged(std::stop_token until,
                                                       std::function<void(bool)> listener) {
    // The lambda needs its own connection to disconnect, but that exists only once `Observe`
    // returns. The shared pointer is captured empty and filled afterwards. After the token stops,
    // the connection lasts until the next change, which removes it without calling the listener.
    const auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = Observe(_ads, &AdMobAds::OnRewardedAdAvailabilityChanged, [=](bool isAvailable) {
        if (until.stop_requested()) {
            QObject::disconnect(*connection);
        } else {
            CallAndReport([&] { listener(isAvailable); });
        }
    });
    // The listener hears the present state first; a load started below then reports its own
    // changes.
    listener(IsRewardedAdLoaded());
    LoadRewardedAd();
}

Task<bool> Advertisement::LoadAppOpenAdAsync() {
    if (!_ads.CanLoad(AppOpen)) {
        Log::Info("Cannot load open ad", this);
        co_return false;
    }
    Log::Info("Loading open ad", this);
    const bool isLoaded = co_await _ads.Load(AppOpen);
    // Counts from the end of the load: an ad that arrives at 10:00 can be shown until 14:00. A
    // failed load sets the time too, but with nothing held the ad still counts as expired.
    _prefs.OpenAdExpireTime.Set(_clock.UtcNow() + AppOpenAdLifetime);
    Log::Info(Format("Open ad loaded: {0}", BoolText(isLoaded)), this);
    co_return isLoaded;
}

Task<bool> Advertisement::ShowAppOpenAdAsync() {
    if (!_ads.CanShow(AppOpen)) {
        Log::Info("Cannot show open ad", this);
        co_return false;
    }
    Log::Info("Showing open ad", this);
    const bool isShown = co_await _ads.ShowAppOpenAd();
    Log::Info(Format("Open ad shown: {0}", BoolText(isShown)), this);
    co_return isShown;
}

Task<> Advertisement::HandleForeground() {
    if (!co_await ShowAppOpenAdAsync()) {
        // Needed only when nothing was shown, since `AdMobAds::ShowAppOpenAd` starts the next load
        // itself.
        Forget(LoadAppOpenAdAsync());
    }
}

void Advertisement::ShowBannerAd() {
    Log::Info("Checking if banner can be shown", this);
    if (!_ads.CanShow(Banner)) {
        Log::Info("Banner not allowed to show", this);
        // A refusal changes nothing on the screen; taking a banner away is left to `HideBanner`.
        return;
    }
    Log::Info("Showing banner", this);
    _ads.ShowBannerAd();
}

void Advertisement::HideBanner() {
    Log::Info("Hiding banner (if shown)", this);
    _ads.HideBannerAd();
}

} // namespace Chess::Shop

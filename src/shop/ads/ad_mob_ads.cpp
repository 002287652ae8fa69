/*
 * Keeps at most one loaded ad per format and turns requests into calls on the ad network. A load
 * goes through consent, the unit id and the network, and only a success puts the format into
 * `_held`. Network errors end here: callers get false, or a callback with false. Rewarded and
 * banner loads also keep a loading flag, so that overlapping requests don't replace an ad still on
 * its way.
 */
#include "shop/ads/ad_mob_ads.h"

#include "core/config/app_config.h"
#include "core/json/loading_model_helper.h"
#include "core/log/log.h"
#include "core/player/storages.h"
#include "platform/application_info.h"
#include "runtime/format.h"
#include "shop/consent/consent_handler.h"

namespace Chess::Shop {

// An Android development build asking for Rewarded follows android, test, rv through the JSON. The
// desktop returns before the resource is read.
QString AdUnitId(const ApplicationInfo& application, AdFormat format, bool isDebug) {
    static const std::map<AdFormat, const char*> aliases{{AdFormat::AppOpen, "app_open_ad"},
                                                         {AdFormat::Banner, "banner"},
                                                         {AdFormat::Interstitial, "interstitial"},
                                                         {AdFormat::Rewarded, "rv"}};
    if (application.Target == Platform::Desktop) {
        return {};
    }
    const Json units = ParseJson(ReadResource("config/ad_units.json").value());
    return units.at(application.Target == Platform::Android ? "android" : "ios")
        .at(isDebug ? "test" : "release")
        .at(aliases.at(format))
        .get<QString>();
}

AdMobAds::~AdMobAds() {
    RenewLifetime();
    // The exchange empties `_held` first, and the loop walks the set it returned.
    for (const AdFormat format : std::exchange(_held, {})) {
        _network.Destroy(format);
    }
}

void AdMobAds::Initialize() {
    _network.Initialize(/*pausesGameDuringAds=*/_application.Target == Platform::Ios);
    // Relays the network's signal as this class's own. The unique connection keeps a second call
    // from delivering each payment twice.
    connect(&_network, &AdNetwork::Paid, this, &AdMobAds::OnPayEventAction, Qt::UniqueConnection);
}

void AdMobAds::SetConditions(AdFormat format, Conditions toLoad, Conditions toShow) {
    _loadConditions[format] = std::move(toLoad);
    _showConditions[format] = std::move(toShow);
}

// A format with no entry passes, and so does one with an empty list. To forbid a format, its list
// needs a condition that is false.
bool AdMobAds::Check(const std::map<AdFormat, Conditions>& conditions, AdFormat format) {
    const auto list = conditions.find(format);
    return list == conditions.end() ||
           std::ranges::all_of(list->second, [](const auto& holds) { return holds(); });
}

// `_held` still names a format after its ad was shown, so the network is asked as well. Consent is
// tested again because it can change after the load.
bool AdMobAds::IsLoaded(AdFormat format) const {
    return _held.contains(format) && _network.CanShow(format) && _consent.CanRequestAds();
}

bool AdMobAds::IsAppOpenAdExpired() const {
    // Holding nothing counts as expired, so a stored time that still lies ahead can't block the
    // first load.
    return !_held.contains(AdFormat::AppOpen) || _clock.UtcNow() > _prefs.OpenAdExpireTime.Value();
}

bool AdMobAds::IsAppOpenAdAvailable() const {
    return IsLoaded(AdFormat::AppOpen) && _clock.UtcNow() < _prefs.OpenAdExpireTime.Value();
}

Task<bool> AdMobAds::Load(AdFormat format) {
    // The old ad goes before anything else, so a refusal or a failed load leaves the format empty.
    Destroy(format);
    if (!_consent.CanRequestAds()) {
        co_return false;
    }
    try {
        co_await _network.Load(format, AdUnitId(_application, format, _config.IsDevelopmentMode));
        _held.insert(format);
        co_return true;
    } catch (const AdException& error) {
        if (format == AdFormat::AppOpen) {
            Log::Warning(Format("App open ad failed to load an ad with error : {0}", error.what()), this);
        }
        co_return false;
    }
}

void AdMobAds::LoadRewardedAd() {
    if (!_isRewardedLoading) {
        Forget(LoadAndReportRewardedAd());
    }
}

Task<> AdMobAds::LoadAndReportRewardedAd() {
    Destroy(AdFormat::Rewarded);
    // The flag is set before the signal, so a listener that asks at that moment finds no ad loaded
    // but one loading.
    _isRewardedLoading = true;
    emit OnRewardedAdAvailabilityChanged(false);
    bool isLoaded = false;
    {
        // This scope ends before the second signal. A listener told false then also sees that
        // loading is over, and the flag is cleared even if `Load` throws.
        const auto finish = Finally([this] { _isRewardedLoading = false; });
        isLoaded = co_await Load(AdFormat::Rewarded);
    }
    emit OnRewardedAdAvailabilityChanged(isLoaded);
}

Task<bool> AdMobAds::ShowAppOpenAd() {
    // Runs on both ways out, after the show has ended, so a failed show is followed by a fresh
    // load too.
    const auto reload = Finally([this] { Forget(Load(AdFormat::AppOpen)); });
    try {
        co_await _network.Show(AdFormat::AppOpen);
        co_return true;
    } catch (const AdException&) {
        co_return false;
    }
}

Task<bool> AdMobAds::ShowInterstitialAd() {
    try {
        co_await _network.Show(AdFormat::Interstitial);
        co_return true;
    } catch (const AdException& error) {
        Log::Error(Format("Cannot show interstitial ad: error {0}", error.what()), this, Log::Breadcrumb);
        co_return false;
    }
}

Task<> AdMobAds::ShowRewardedAd(std::function<void(bool)> callback) {
    // Stays false if the show throws, so the callback still runs and hears that no reward was
    // earned.
    bool isGranted = false;
    try {
        isGranted = co_await _network.Show(AdFormat::Rewarded);
    } catch (const AdException& error) {
        Log::Warning(Format("Cannot show rewarded ad: {0}", error.what()), this);
    }
    CallAndReport([&] { callback(isGranted); });
    LoadRewardedAd();
}

void AdMobAds::ShowBannerAd() {
    // Recorded before the load starts, because `LoadBannerAd` reads it once the ad has arrived.
    _isBannerShown = true;
    if (!IsLoaded(AdFormat::Banner) && CanLoad(AdFormat::Banner)) {
        Forget(LoadBannerAd());
    } else {
        _network.SetBannerVisible(IsLoaded(AdFormat::Banner));
    }
}

void AdMobAds::HideBannerAd() {
    // A load still under way then finishes without making its banner visible.
    _isBannerShown = false;
    _network.SetBannerVisible(false);
}

Task<> AdMobAds::LoadBannerAd() {
    // A second request leaves here, before the guard below exists, so it can't clear the flag of
    // the load that is running.
    if (std::exchange(_isBannerLoading, true)) {
        co_return;
    }
    const auto finish = Finally([this] { _isBannerLoading = false; });
    const bool isLoaded = co_await Load(AdFormat::Banner);
    // The player may have moved on to a screen without a banner meanwhile.
    _network.SetBannerVisible(isLoaded && _isBannerShown);
}

void AdMobAds::Destroy(AdFormat format) {
    _held.erase(format);
    _network.Destroy(format);
}

} // namespace Chess::Shop

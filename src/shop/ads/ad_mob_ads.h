#pragma once

#include "platform/ad_network.h"
#include "runtime/lifetime.h"

#include <map>
#include <set>

namespace Chess {
struct AppConfig;
struct ApplicationInfo;
class Clock;
struct PrefsStorage;
} // namespace Chess

namespace Chess::Shop {

class ConsentHandler;

/// The ad unit of a format, from resources/config/ad_units.json. Empty on the desktop.
QString AdUnitId(const ApplicationInfo& application, AdFormat format, bool isDebug);

/// Holds one ad of each format, and the conditions under which each may load and show. `Advertisement` sets
/// and tests those; the only rule here is that nothing happens without the player's consent.
class AdMobAds : public QObject, public LifetimeOwner {
    Q_OBJECT

public:
    /// Tested in order, up to the first that is false.
    using Conditions = std::vector<std::function<bool()>>;

    AdMobAds(AdNetwork& network, ConsentHandler& consent, PrefsStorage& prefs, ApplicationInfo& application,
             AppConfig& config, Clock& clock)
        : _network(network), _consent(consent), _prefs(prefs), _application(application), _config(config),
          _clock(clock) {}
    ~AdMobAds() override;

    void Initialize();

    void SetConditions(AdFormat format, Conditions toLoad, Conditions toShow);
    bool CanLoad(AdFormat format) const { return Check(_loadConditions, format); }
    bool CanShow(AdFormat format) const { return Check(_showConditions, format); }

    bool IsLoaded(AdFormat format) const;
    /// A video is on its way; once this is false and none is loaded, none came.
    bool IsRewardedAdLoading() const { return _isRewardedLoading; }
    bool IsAppOpenAdExpired() const;
    bool IsAppOpenAdAvailable() const;

    /// Replaces the ad of that format, and answers whether there is a new one.
    Task<bool> Load(AdFormat format);
    /// Nothing while a video is loading already: a second load would throw away the one on its way.
    void LoadRewardedAd();

    /// These two answer whether the ad was shown and closed.
    Task<bool> ShowAppOpenAd();
    Task<bool> ShowInterstitialAd();
    /// Calls back with whether the reward was earned, then loads the next video.
    Task<> ShowRewardedAd(std::function<void(bool isGranted)> callback);

    /// Loads the banner first if need be.
    void ShowBannerAd();
    void HideBannerAd();

signals:
    void OnPayEventAction(qint64 microns, const QString& currency);
    void OnRewardedAdAvailabilityChanged(bool isAvailable);

private:
    static bool Check(const std::map<AdFormat, Conditions>& conditions, AdFormat format);

    Task<> LoadAndReportRewardedAd();
    Task<> LoadBannerAd();
    void Destroy(AdFormat format);

    AdNetwork& _network;
    ConsentHandler& _consent;
    PrefsStorage& _prefs;
    const ApplicationInfo& _application;
    const AppConfig& _config;
    Clock& _clock;
    std::map<AdFormat, Conditions> _loadConditions;
    std::map<AdFormat, Conditions> _showConditions;
    /// The formats that have been loaded, even if their ad is used up since.
    std::set<AdFormat> _held;
    bool _isRewardedLoading = false;
    bool _isBannerLoading = false;
    bool _isBannerShown = false;
};

} // namespace Chess::Shop

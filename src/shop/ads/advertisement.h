#pragma once

#include "runtime/clock.h"
#include "shop/ads/advertisement_configuration.h"

namespace Chess {
class ApplicationEvents;
class BannerRequests;
class ContextInternal;
class GameRemoteConfig;
struct PrefsStorage;
struct StatsStorage;
class UIManager;
class UserActivity;
} // namespace Chess

namespace Chess::Game {
struct ReviewStatus;
}

namespace Chess::Shop {

class AdMobAds;
class AdRevenue;
class NoAdsPeriod;
class Segmentation;

/// The ad policy: screens ask it for ads, and it decides whether one may load or show. Before `Initialize`
/// none does. Purchases switch ads off through `NoAdsPeriod`.
class Advertisement : public LifetimeOwner {
public:
    static constexpr auto BreakPanelTag = "InterstitalBreakPanel";
    static constexpr Duration BreakDuration = 1200ms;
    static constexpr Duration AppOpenAdLifetime = 4h;

    Advertisement(AdMobAds& ads, AdRevenue& revenue, NoAdsPeriod& noAds, Segmentation& segmentation,
                  GameRemoteConfig& remoteConfig, StatsStorage& stats, PrefsStorage& prefs,
                  UserActivity& activity, UIManager& ui, ContextInternal& navigation,
                  Game::ReviewStatus& review, BannerRequests& bannerRequests, ApplicationEvents& application,
                  Clock& clock);

    void Initialize();

    /// Starts loading a video and an interstitial, each if it is wanted.
    void LoadAds();

    /// For a natural break. If one is due, announces it and shows it; answers whether it was displayed.
    Task<bool> ShowInterstitialAdAsync();

    bool IsRewardedAdLoaded() const;
    /// While this is true a video may still come; when neither is, none can be had for now.
    bool IsRewardedAdLoading() const;
    /// Tries again for a video, unless one is loaded or on its way.
    void LoadRewardedAd();
    /// The action runs if the video is watched to its end. With no video loaded nothing happens.
    void ShowRewardedAd(std::function<void()> onRewardReceivedAction);
    /// Calls the listener at once and at every change until the token stops, and starts loading a video.
    /// A view model passes its `Lifetime()`.
    void OnRewardedVideoAvailabilityChanged(std::stop_token until,
                                            std::function<void(bool isAvailable)> listener);

    Task<bool> LoadAppOpenAdAsync();
    Task<bool> ShowAppOpenAdAsync();

    /// Navigation and popups call these by themselves; a screen says `CanShowAdBanner` in its context state.
    void ShowBannerAd();
    void HideBanner();

private:
    void SetAdsShowConditions();
    bool IsGamePlayConditionSatisfied() const;
    bool CanShowBannerAdOnScene() const;
    void LoadInterstitialAd();
    Task<> ShowBreakPanel();
    Task<> HandleForeground();

    AdMobAds& _ads;
    AdRevenue& _revenue;
    NoAdsPeriod& _noAds;
    Segmentation& _segmentation;
    GameRemoteConfig& _remoteConfig;
    StatsStorage& _stats;
    PrefsStorage& _prefs;
    UserActivity& _activity;
    UIManager& _ui;
    ContextInternal& _navigation;
    const Game::ReviewStatus& _review;
    BannerRequests& _bannerRequests;
    ApplicationEvents& _application;
    Clock& _clock;
    AdvertisementConfiguration _configuration;
    /// Keeps a second request from starting a second break.
    std::optional<Completion<bool>> _interstitial;
};

} // namespace Chess::Shop

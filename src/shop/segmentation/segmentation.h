#pragma once

#include "shop/segmentation/condition.h"

#include <optional>

namespace Chess {
struct ApplicationInfo;
class Device;
class GameRemoteConfig;
struct SegmentationStorage;
struct StatsStorage;
class UserActivity;
} // namespace Chess

namespace Chess::Shop {

/// What the players of one group are shown.
struct SegmentationGroupConfig {
    QString GroupName;
    bool IsAdInterstitialEnabled = false;
    bool IsAdAppOpenEnabled = false;
    bool IsCurrencyOfferRvEnabled = false;
    bool IsRewardsListEnabled = false;
    bool IsShopRvEnabled = false;
};

/// Leads to a group when its condition holds.
struct SegmentationTransitionConfig {
    QString GroupName;
    QString Condition;
};

/// Places the player in a group by the first remote rule that holds: at start-up and after an account
/// transfer, so a purchase changes the group only from the next start.
class Segmentation {
public:
    Segmentation(SegmentationStorage& storage, StatsStorage& stats, GameRemoteConfig& remoteConfig,
                 UserActivity& activity, Device& device, ApplicationInfo& application)
        : _storage(storage), _stats(stats), _remoteConfig(remoteConfig), _activity(activity), _device(device),
          _application(application) {}

    /// Counts the session, and places the player.
    void Initialize();
    void Configure();

    /// Everything is off while no group could be established.
    SegmentationGroupConfig Config() const { return _config.value_or(SegmentationGroupConfig()); }

    void HandlePurchase();

private:
    QString EvaluateGroup(const std::vector<SegmentationTransitionConfig>& rules,
                          const QString& defaultGroup) const;
    bool Evaluate(const SegmentationTransitionConfig& rule) const;
    ConditionVariables Variables() const;

    SegmentationStorage& _storage;
    StatsStorage& _stats;
    GameRemoteConfig& _remoteConfig;
    UserActivity& _activity;
    Device& _device;
    const ApplicationInfo& _application;
    std::optional<SegmentationGroupConfig> _config;
};

} // namespace Chess::Shop

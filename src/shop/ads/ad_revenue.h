#pragma once

#include <QString>

#include <vector>

namespace Chess {
class GameRemoteConfig;
class PlayerStorage;
class UserActivity;
} // namespace Chess

namespace Chess::Shop {

/// Reports what each ad earned, and once each milestone that the total passes.
class AdRevenue {
public:
    AdRevenue(PlayerStorage& player, UserActivity& activity, GameRemoteConfig& remoteConfig)
        : _player(player), _activity(activity), _remoteConfig(remoteConfig) {}

    void LoadThresholds();
    void Report(qint64 microns, const QString& currency);

private:
    PlayerStorage& _player;
    UserActivity& _activity;
    GameRemoteConfig& _remoteConfig;
    std::vector<int> _centsThresholds;
};

} // namespace Chess::Shop

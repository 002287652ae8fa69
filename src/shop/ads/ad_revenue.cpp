/*
 * Forwards each ad payment to analytics, adds it to the player's stored total and reports the cent
 * thresholds that total has reached.
 */
#include "shop/ads/ad_revenue.h"

#include "core/analytics/player_storage.h"
#include "core/analytics/user_activity.h"
#include "shop/remote_json.h"

namespace Chess::Shop {

constexpr double MicronsInCent = 10'000;

void AdRevenue::LoadThresholds() {
    const auto& key = _remoteConfig.GetAdValueCents;
    _centsThresholds = ReadRemoteJson<std::vector<int>>(key.Name, key(), key.Default);
}

void AdRevenue::Report(qint64 microns, const QString& currency) {
    _activity.AdsAdValue(microns, currency);
    const double total = _player.CollectedPlayerMicrons() + double(microns);
    // An infinite or NaN total would spoil every later sum, so counting restarts from zero.
    if (!std::isfinite(total)) {
        _player.SetCollectedPlayerMicrons(0);
        return;
    }
    _player.SetCollectedPlayerMicrons(total);
    for (const int cents : _centsThresholds) {
        // A threshold of 50 cents needs 500,000 microns. Rounding lets a sum of 499,999.9999
        // count.
        if (!_player.IsReportedAdValueThreshold(cents) && std::nearbyint(total) >= cents * MicronsInCent) {
            _activity.AdsAdValueThreshold(cents);
        }
    }
}

} // namespace Chess::Shop

/*
 * Reads the interstitial spacing from JSON and works out whether enough was played since the last
 * ad.
 */
#include "shop/ads/advertisement_configuration.h"

#include "core/json/lenient_json.h"

namespace Chess::Shop {

static void from_json(const Json& json, AdInterval& interval) {
    ReadMember(json, "from", interval.From);
    ReadMember(json, "to", interval.To);
    ReadMember(json, "freq", interval.Freq);
}

void from_json(const Json& json, AdvertisementConfiguration& configuration) {
    const auto read = [&](const std::string& kind) {
        return AdSpacing{FromJson<std::vector<AdInterval>>(json.at(kind + "_intervals")),
                         FromJson<float>(json.at(kind + "_interval_default"))};
    };
    // Both parts are read before the assignment, so a missing member leaves the old configuration
    // whole.
    configuration = {read("game"), read("challenge")};
}

// The first matching interval wins. A frequency of 0.3 gives 3.33, cut to 3 games; zero or less
// means no ads and avoids the division.
bool AdSpacing::CanSeeAd(int played, int playedSinceAd) const {
    const auto interval =
        std::ranges::find_if(Intervals, [&](const AdInterval& each) { return each.Contains(played); });
    const float frequency = interval == Intervals.end() ? DefaultFrequency : interval->Freq;
    return frequency > 0 && float(playedSinceAd) >= std::trunc(1 / frequency);
}

} // namespace Chess::Shop

#pragma once

#include "runtime/json.h"

namespace Chess::Shop {

/// From one total of games to another, both included, an interstitial is due after this share of them.
struct AdInterval {
    int From = 0;
    int To = 0;
    float Freq = 0;

    bool Contains(int played) const { return From <= played && played <= To; }
};

/// How often interstitials come in one kind of play.
struct AdSpacing {
    std::vector<AdInterval> Intervals;
    /// For a total that no interval contains.
    float DefaultFrequency = 0;

    bool CanSeeAd(int played, int playedSinceAd) const;
};

struct AdvertisementConfiguration {
    AdSpacing Games{.DefaultFrequency = 1};
    AdSpacing Challenges{.DefaultFrequency = 0.5};
};

/// Raises if one of the four members is missing.
void from_json(const Json& json, AdvertisementConfiguration& configuration);

} // namespace Chess::Shop

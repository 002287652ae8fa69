#pragma once

#include <cmath>

namespace Chess::Shop::BonusCalculator {

/// How many percent more the second pack gives than its price would buy at the rate of the first.
/// 0 unless it is the bigger pack, and negative if it is the worse deal.
inline int GetBonusPercentage(float firstProductPrice, float secondProductPrice, int firstProductReward,
                              int secondProductReward) {
    if (firstProductReward < 1 || firstProductReward >= secondProductReward || firstProductPrice <= 0 ||
        secondProductPrice <= 0) {
        return 0;
    }
    const float unitPrice = firstProductPrice / float(firstProductReward);
    const float expected = std::ceil(secondProductPrice / unitPrice);
    return int(std::floor((float(secondProductReward) - expected) / expected * 100));
}

} // namespace Chess::Shop::BonusCalculator

#pragma once

#include "runtime/services.h"

namespace Chess::Shop {

/// What other screens use: `Advertisement`, `Segmentation`, `ConsentHandler`, `RateApp`, `ShopPopup` and the
/// currency panel. It needs the screen framework, the wallet, and the platform's ads, consent and review.
void RegisterAdsAndPanels(Services& services);

} // namespace Chess::Shop

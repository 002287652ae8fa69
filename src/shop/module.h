#pragma once

#include "runtime/services.h"

namespace Chess::Shop {

/// What other screens use: `Advertisement`, `Segmentation`, `ConsentHandler`, `RateApp`, `ShopPopup` and the
/// currency panel. It needs the screen framework, the wallet, and the platform's ads, consent and review.
void RegisterAdsAndPanels(Services& services);

/// Purchases, the shop's screens, the offers and the rewards list, and with them the `IOutOfCurrencyOffer`.
/// It needs the above, the skins, and the platform's store.
void RegisterStore(Services& services);

} // namespace Chess::Shop

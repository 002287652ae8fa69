#pragma once

#include "shop/store/chess_product.h"

namespace Chess::Shop {

/// The `Picture` source of a product; empty for one that has none.
QString ProductPicture(const QString& productId);
/// The small pile of a currency.
QString PilePicture(CurrencyType currency);

} // namespace Chess::Shop

#pragma once

#include "account/wallet/defined_transaction.h"

#include <span>

namespace Chess::Shop {

enum class ProductKind { ProductList, GoldPack, EnergyPack, LiveOpsPass, SpecialOffer };

/// A consumable product of the store, and the reward that buying it credits.
struct TesseraProduct {
    const char* Id;
    ProductKind Kind;
    Accounts::DefinedTransaction Reward;
};

std::span<const TesseraProduct> ProductCatalog();
/// Null for an id that isn't in the catalog.
const TesseraProduct* FindInCatalog(const QString& productId);

} // namespace Chess::Shop

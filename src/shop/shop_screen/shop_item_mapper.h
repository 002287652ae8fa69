#pragma once

#include "shop/shop_screen/shop_items.h"

namespace Chess {
class LocalizationManager;
}

namespace Chess::Shop {

class ChessProductFactory;
class ConsumablePurchaseStorage;
class Purchaser;

/// Builds the shop's offers from the products and the store's prices. Without a price they read "buy".
class ShopItemMapper {
public:
    ShopItemMapper(ChessProductFactory& factory, Purchaser& purchaser, ConsumablePurchaseStorage& bought,
                   BonusPresenter& bonuses, LocalizationManager& texts)
        : _factory(factory), _purchaser(purchaser), _bought(bought), _bonuses(bonuses), _texts(texts) {}

    /// Its bonus is over the reference pack.
    CurrencyOfferItem MapPack(const QString& id, CurrencyType currency, const QString& referenceId) const;
    /// The biggest first.
    std::vector<CurrencyOfferItem> Packs(CurrencyType currency) const;
    SpecialOfferItem MapSpecialOffer(const QString& id, CurrencyType promoted) const;
    std::vector<ProductOfferItem> Bundles() const;

private:
    QString PriceText(const QString& id) const;

    ChessProductFactory& _factory;
    Purchaser& _purchaser;
    ConsumablePurchaseStorage& _bought;
    BonusPresenter& _bonuses;
    LocalizationManager& _texts;
};

} // namespace Chess::Shop

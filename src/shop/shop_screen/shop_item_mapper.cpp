/*
 * Turns product definitions, store prices and purchase records into the items of the shop. An item
 * starts from a product id: the factory gives its contents, the purchaser its price, and texts,
 * pictures and bonuses are added. Currency packs are measured against a reference pack to get
 * their bonus, while bundles form a chain in which buying one unlocks the next. The mapper keeps
 * no results, so items show prices and purchases as they were when mapped.
 */
#include "shop/shop_screen/shop_item_mapper.h"

#include "shop/special_offer/special_offer_data.h"
#include "shop/store/bonus_calculator.h"
#include "shop/store/chess_product_factory.h"
#include "shop/store/consumable_purchase_storage.h"
#include "shop/store/days_text.h"
#include "shop/store/product_pictures.h"
#include "shop/store/purchaser.h"

namespace Chess::Shop {
namespace {

struct PackSize {
    const char* Name;
    /// The ribbon's text, the same in every language; empty for none.
    const char* Ribbon = "";
    // Stays empty for a pack that names no turn, as big and medium do.
    std::optional<int> AnimationTurn = {};
};

constexpr auto LabelTextMostPopular = "MOST\nPOPULAR";
constexpr auto LabelTextBestValue = "BEST\nVALUE";

/// The last is the reference for the bonus of the others.
constexpr std::array PackSizes{PackSize{"monster", LabelTextBestValue, 0}, PackSize{"giant", "", 1},
                               PackSize{"huge", LabelTextMostPopular, 2}, PackSize{"big"},
                               PackSize{"medium"}};

constexpr int BundleCount = 4;

// MONEY with monster gives chess_gold_monster_pack; a currency other than MONEY gives an energy
// id.
QString PackId(CurrencyType currency, const PackSize& size) {
    return Format("chess_{0}_{1}_pack", currency == CurrencyType::MONEY ? "gold" : "energy", size.Name);
}

QString BundleId(int number) {
    return Format("chess_product_list_{0}", number);
}

} // namespace

CurrencyOfferItem ShopItemMapper::MapPack(const QString& id, CurrencyType currency,
                                          const QString& referenceId) const {
    const auto priceOf = [this](const QString& productId) {
        // A product that the purchaser can't supply takes the price of a default StoreProduct.
        return float(_purchaser.GetProduct(productId).value_or(StoreProduct()).LocalizedPrice);
    };
    const ChessProduct product = _factory.NewProduct(id);
    const int amount = product.GetCurrencyAmount(currency);
    // Prices and amounts are each passed with the reference first; a swap within a pair would
    // compile unnoticed.
    const int bonus = BonusCalculator::GetBonusPercentage(
        priceOf(referenceId), priceOf(id), _factory.NewProduct(referenceId).GetCurrencyAmount(currency),
        amount);
    // The percentage text is filled in even for a bonus of 0, as 0%, and IsBonusBadgeVisible tells
    // whether there is one to show.
    return {.Id = id,
            .FormattedPrice = PriceText(id),
            .CurrencyAmount = amount,
            .Currency = currency,
            .NoAdsDuration = DaysText(_texts, product.TempNoAdsDays),
            .ExtraPercentage = Format("{0}%", bonus),
            .IsBonusBadgeVisible = bonus > 0,
            .Picture = ProductPicture(id)};
}

std::vector<CurrencyOfferItem> ShopItemMapper::Packs(CurrencyType currency) const {
    std::vector<CurrencyOfferItem> packs;
    for (const PackSize& size : PackSizes) {
        // The reference to the new item holds only until the next emplace_back, which may move the
        // items. The last size is measured against itself.
        CurrencyOfferItem& pack =
            packs.emplace_back(MapPack(PackId(currency, size), currency, PackId(currency, PackSizes.back())));
        pack.RibbonLabelText = size.Ribbon;
        pack.AnimationTurn = size.AnimationTurn;
    }
    return packs;
}

SpecialOfferItem ShopItemMapper::MapSpecialOffer(const QString& id, CurrencyType promoted) const {
    // Whichever currency is promoted, the other one fills the NonPromoted fields: with MONEY, gold
    // gets the pile icon and energy the plain one.
    const bool isGold = promoted == CurrencyType::MONEY;
    const ChessProduct product = _factory.NewProduct(id);
    return {.Id = id,
            .FormattedPrice = PriceText(id),
            .Logo = ProvideSpecialOfferData(id).Picture("logo"),
            .PromotedCurrencyIcon = isGold ? "gold_pile" : "energy_pile",
            .PromotedCurrencyValue = product.GetCurrencyAmount(promoted),
            .NonPromotedCurrencyIcon = isGold ? "energy" : "gold",
            .NonPromotedCurrencyValue =
                product.GetCurrencyAmount(isGold ? CurrencyType::ENERGY : CurrencyType::MONEY),
            .NoAdsDuration = DaysText(_texts, product.TempNoAdsDays),
            .Bonus = _bonuses.OfSpecialOffer(product)};
}

std::vector<ProductOfferItem> ShopItemMapper::Bundles() const {
    std::vector<ProductOfferItem> bundles;
    for (int number = 1; number <= BundleCount; ++number) {
        const QString id = BundleId(number);
        const ChessProduct product = _factory.NewProduct(id);
        // Looks at the bundle mapped just before, so the loop has to run in ascending order. With
        // only bundle 1 bought, 1 and 2 are unlocked, while 3 and 4 show the unlock text.
        const bool isUnlocked = bundles.empty() || bundles.back().IsProductAlreadyBought;
        // The header goes to bundle 1 alone, and the arrow to bundles 1 to 3, as nothing follows
        // the last.
        bundles.push_back({.Id = id,
                           .BuyButtonText = isUnlocked ? PriceText(id) : _texts.Localize("unlock_level"),
                           .BuyButtonInteractable = isUnlocked,
                           .IsProductAlreadyBought = _bought.IsConsumableProductBought(id),
                           .ProductIcon = ProductPicture(id),
                           .GoldAmount = product.Currencies.Gold,
                           .EnergyAmount = product.Currencies.Energy,
                           .NoAdsDuration = DaysText(_texts, product.TempNoAdsDays),
                           .Bonus = _bonuses.OfBundle(product),
                           .IsSpecialOfferHeaderEnabled = number == 1,
                           .ProgressArrowEnabled = number < BundleCount});
    }
    return bundles;
}

QString ShopItemMapper::PriceText(const QString& id) const {
    // A missing product and one with an empty price text end in the same fallback.
    const QString price = _purchaser.GetProduct(id).value_or(StoreProduct()).LocalizedPriceString;
    return price.isEmpty() ? _texts.Localize("buy") : price;
}

} // namespace Chess::Shop

/*
 * Holds the fixed table of what the store sells and looks ids up in it. The ids are registered
 * with the store, the kind steers how a product is built and delivered, and the reward names the
 * wallet transaction to commit. Both functions hand out views of the same constant table, so
 * nothing is copied and nothing needs freeing.
 */
#include "shop/store/product_catalog.h"

#include "account/wallet/rewards.h"

namespace Chess::Shop {
namespace {

using enum ProductKind;
namespace Reward = Accounts::Reward;

// Keep each id unique, since the lookup stops at the first match. A new product needs a row here,
// or it is neither registered with the store nor credited when a purchase of it arrives. The kind
// matters too: SpecialOffer also gets the offer recorded as bought, and GoldPack limits the built
// product to gold.
constexpr TesseraProduct Catalog[]{
    {"chess_product_list_1", ProductList, Reward::PurchaseProductList1},
    {"chess_product_list_2", ProductList, Reward::PurchaseProductList2},
    {"chess_product_list_3", ProductList, Reward::PurchaseProductList3},
    {"chess_product_list_4", ProductList, Reward::PurchaseProductList4},
    {"chess_gold_small_pack", GoldPack, Reward::PurchaseGoldSmallPack},
    {"chess_gold_medium_pack", GoldPack, Reward::PurchaseGoldMediumPack},
    {"chess_gold_big_pack", GoldPack, Reward::PurchaseGoldBigPack},
    {"chess_gold_huge_pack", GoldPack, Reward::PurchaseGoldHugePack},
    {"chess_gold_giant_pack", GoldPack, Reward::PurchaseGoldGiantPack},
    {"chess_gold_monster_pack", GoldPack, Reward::PurchaseGoldMonsterPack},
    {"chess_energy_small_pack", EnergyPack, Reward::PurchaseEnergySmallPack},
    {"chess_energy_medium_pack", EnergyPack, Reward::PurchaseEnergyMediumPack},
    {"chess_energy_big_pack", EnergyPack, Reward::PurchaseEnergyBigPack},
    {"chess_energy_huge_pack", EnergyPack, Reward::PurchaseEnergyHugePack},
    {"chess_energy_giant_pack", EnergyPack, Reward::PurchaseEnergyGiantPack},
    {"chess_energy_monster_pack", EnergyPack, Reward::PurchaseEnergyMonsterPack},
    {"chess_liveops_pass", LiveOpsPass, Reward::PurchaseLiveOpsPass},
    {"chess_special_offer_1", SpecialOffer, Reward::PurchaseSpecialOffer1},
    {"chess_special_offer_2", SpecialOffer, Reward::PurchaseSpecialOffer2},
    {"chess_special_offer_3", SpecialOffer, Reward::PurchaseSpecialOffer3},
    {"chess_special_offer_4", SpecialOffer, Reward::PurchaseSpecialOffer4},
    {"chess_special_offer_5", SpecialOffer, Reward::PurchaseSpecialOffer5},
    {"chess_special_offer_6", SpecialOffer, Reward::PurchaseSpecialOffer6},
    {"chess_special_offer_7", SpecialOffer, Reward::PurchaseSpecialOffer7},
    {"chess_special_offer_8", SpecialOffer, Reward::PurchaseSpecialOffer8},
    {"chess_special_offer_9", SpecialOffer, Reward::PurchaseSpecialOffer9},
    {"chess_special_offer_10", SpecialOffer, Reward::PurchaseSpecialOffer10},
    {"chess_special_offer_11", SpecialOffer, Reward::PurchaseSpecialOffer11},
    {"chess_special_offer_12", SpecialOffer, Reward::PurchaseSpecialOffer12},
    {"chess_special_offer_13", SpecialOffer, Reward::PurchaseSpecialOffer13},
};

} // namespace

std::span<const TesseraProduct> ProductCatalog() {
    return Catalog;
}

// The whole id has to match, case included: "chess_gold_big_pack" gives the GoldPack row with
// PurchaseGoldBigPack, while "chess_gold" gives null.
const TesseraProduct* FindInCatalog(const QString& productId) {
    const auto found =
        std::ranges::find_if(Catalog, [&](const auto& entry) { return productId == entry.Id; });
    // The array's iterator is a plain pointer into static storage, so a caller may keep the
    // result.
    return found == std::end(Catalog) ? nullptr : found;
}

} // namespace Chess::Shop

/*
 * Chooses the picture path for a product, asking the special offers first and a fixed table
 * second.
 */
#include "shop/store/product_pictures.h"

#include "shop/special_offer/special_offer_data.h"

namespace Chess::Shop {

QString ProductPicture(const QString& productId) {
    // Built on the first call and kept for later ones. The medium packs take their path from
    // PilePicture, so the two can't drift apart.
    static const QHash<QString, QString> pictures{
        {"chess_gold_monster_pack", "shop/gold_hoard"},
        {"chess_gold_giant_pack", "shop/gold_chest_giant"},
        {"chess_gold_huge_pack", "shop/gold_chest"},
        {"chess_gold_big_pack", "icons/gold_pile"},
        {"chess_gold_medium_pack", PilePicture(CurrencyType::MONEY)},
        {"chess_energy_monster_pack", "shop/energy_hoard"},
        {"chess_energy_giant_pack", "shop/energy_chest_giant"},
        {"chess_energy_huge_pack", "shop/energy_chest"},
        {"chess_energy_big_pack", "icons/energy_pile"},
        {"chess_energy_medium_pack", PilePicture(CurrencyType::ENERGY)},
        {"chess_product_list_1", "shop/bundle_small"},
        {"chess_product_list_2", "shop/bundle_small"},
        {"chess_product_list_3", "shop/bundle_big"},
        {"chess_product_list_4", "shop/bundle_big"},
    };
    const SpecialOfferData* offer = FindSpecialOfferData(productId);
    // When no offer matches, an id without a row, such as "chess_gold_small_pack", gives an empty
    // string.
    return offer ? offer->Picture("open") : pictures.value(productId);
}

QString PilePicture(CurrencyType currency) {
    // Any currency other than MONEY gets the energy pile.
    return currency == CurrencyType::MONEY ? "icons/gold_small" : "icons/energy_small";
}

} // namespace Chess::Shop

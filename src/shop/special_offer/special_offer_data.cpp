/*
 * Holds the fixed table of special offers and finds an entry by its exact id; for an unknown id
 * one lookup gives null and the other throws.
 */
#include "shop/special_offer/special_offer_data.h"

namespace Chess::Shop {

// Fields left out keep the defaults of the struct: an idle logo animation, 1200ms and no idle
// after opening. The tenth offer spells out the default 1200ms only to reach the last field. The
// button keeps and compares pointers to these entries, so they must stay at fixed addresses.
constexpr SpecialOfferData Offers[]{
    {"chess_special_offer_1", "safari"},
    {"chess_special_offer_2", "gods_and_heroes"},
    {"chess_special_offer_3", "zenith_of_zen", false},
    {"chess_special_offer_4", "halloween"},
    {"chess_special_offer_5", "winter"},
    {"chess_special_offer_6", "easter", true, 1600ms},
    {"chess_special_offer_7", "spring_gambit"},
    {"chess_special_offer_8", "tropical_paradise"},
    {"chess_special_offer_9", "rared_ari_zurorid", false, 1600ms},
    {"chess_special_offer_10", "festival_of_souls", true, 1200ms, true},
    {"chess_special_offer_11", "kings_fortune", false, 2000ms, true},
    {"chess_special_offer_12", "vikings_treasure"},
    {"chess_special_offer_13", "oriental_charm", false, 2500ms},
};

const SpecialOfferData* FindSpecialOfferData(const QString& specialOfferId) {
    const auto found =
        std::ranges::find_if(Offers, [&](const auto& offer) { return specialOfferId == offer.Id; });
    return found == std::end(Offers) ? nullptr : found;
}

const SpecialOfferData& ProvideSpecialOfferData(const QString& specialOfferId) {
    if (specialOfferId.trimmed().isEmpty()) {
        throw std::invalid_argument("Invalid special offer ID: " + specialOfferId.toStdString());
    }
    if (const SpecialOfferData* data = FindSpecialOfferData(specialOfferId)) {
        return *data;
    }
    throw std::invalid_argument("Special offer data " + specialOfferId.toStdString() + " NOT FOUND");
}

} // namespace Chess::Shop

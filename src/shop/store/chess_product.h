#pragma once

#include "account/wallet/amount.h"

#include <vector>

namespace Chess::Shop {

enum class CurrencyType { MONEY, ENERGY };

constexpr int PartOf(Accounts::Amount amount, CurrencyType currency) {
    return currency == CurrencyType::MONEY ? amount.Gold : amount.Energy;
}

/// What a product shows, and the extras that come with it. The wallet is credited from the catalog instead.
struct ChessProduct {
    QString Id = "unknown";
    Accounts::Amount Currencies;
    int TempNoAdsDays = 0;
    std::vector<int> AvatarIDs;
    std::vector<int> BoardSkinIDs;

    int GetCurrencyAmount(CurrencyType currency) const { return PartOf(Currencies, currency); }
    bool operator==(const ChessProduct&) const = default;
};

} // namespace Chess::Shop

#pragma once

#include "runtime/format.h"

namespace Chess::Accounts {

/// Gold and energy: a balance, a price, or a change, whose debited parts are negative.
struct Amount {
    int Gold = 0;
    int Energy = 0;

    constexpr Amount Invert() const { return {-Gold, -Energy}; }
    constexpr bool IsZero() const { return Gold == 0 && Energy == 0; }
    constexpr bool HasGold(int gold) const { return Gold >= gold; }
    constexpr bool HasEnergy(int energy) const { return Energy >= energy; }
    constexpr bool Has(Amount amount) const { return HasGold(amount.Gold) && HasEnergy(amount.Energy); }

    QString ToString() const {
        return Format("[Features.User.Local.Wallet.Amount <Gold: {0}, Energy: {1}>]", Gold, Energy);
    }

    bool operator==(const Amount&) const = default;
};

} // namespace Chess::Accounts

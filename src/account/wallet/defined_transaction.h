#pragma once

#include "account/wallet/amount.h"

#include <string_view>

namespace Chess::Accounts {

/// A named price or payout; the lists are in fees.h and rewards.h. The remote configuration can change any
/// amount, so ask the wallet for it: `AmountOf`, `IsAffordable`, `New`.
struct DefinedTransaction {
    enum class Direction { Fee, Reward };

    Direction Kind;
    std::string_view Name;
    /// Never negative, for fees too.
    Amount DefaultAmount;
    /// A silent change is shown without the gain animation.
    bool IsSilent = false;

    bool operator==(const DefinedTransaction&) const = default;
};

} // namespace Chess::Accounts

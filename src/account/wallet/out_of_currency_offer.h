#pragma once

#include "account/wallet/amount.h"

#include <functional>

namespace Chess::Accounts {

/// What a feature opens when the player can't pay. The shop implements it.
class IOutOfCurrencyOffer {
public:
    virtual ~IOutOfCurrencyOffer() = default;

    /// `onClose` may be empty; it runs when the offer closes.
    virtual void UserNeedsGold(std::function<void()> onClose, bool shouldShowRvButton) = 0;
    virtual void UserNeedsEnergy(std::function<void()> onClose, bool shouldShowRvButton) = 0;

    /// For a fee in both currencies: offers energy if any is missing, else gold.
    void UserNeeds(Amount missingFunds) {
        if (missingFunds.Energy > 0) {
            UserNeedsEnergy({}, true);
        } else if (missingFunds.Gold > 0) {
            UserNeedsGold({}, true);
        }
    }
};

} // namespace Chess::Accounts

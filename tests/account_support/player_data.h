#pragma once

#include "account/wallet/out_of_currency_offer.h"
#include "account/wallet/wallet.h"
#include "fixture/test_phone.h"

namespace Chess::Accounts {
void PrintTo(const Amount& amount, std::ostream* stream);
}

namespace Chess::Testing {

/// Records the offers that were asked for, as "gold" or "energy".
struct FakeOutOfCurrencyOffer : Accounts::IOutOfCurrencyOffer {
    QStringList Opened;
    bool ShowedRvButton = false;
    std::function<void()> OnClose;

    void UserNeedsGold(std::function<void()> onClose, bool shouldShowRvButton) override;
    void UserNeedsEnergy(std::function<void()> onClose, bool shouldShowRvButton) override;
};

/// A wallet, statistics and preferences without any network, and the fake above:
/// `Use(RegisterTestPlayerData)`.
void RegisterTestPlayerData(Services& services);

/// Sets the balance, telling nobody.
void SetBalance(TestPhone& phone, Accounts::Amount balance);

} // namespace Chess::Testing

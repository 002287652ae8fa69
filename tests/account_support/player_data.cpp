/*
 * Gives tests the player data with a recorder in place of the out-of-currency offer, and lets them
 * set the wallet's stored balance directly.
 */
#include "account_support/player_data.h"

#include "account/module.h"
#include "account/wallet/wallet_storage.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Amount's namespace; a
// mismatch then prints as "5 gold, 3 energy".
void Chess::Accounts::PrintTo(const Amount& amount, std::ostream* stream) {
    *stream << amount.Gold << " gold, " << amount.Energy << " energy";
}

namespace Chess::Testing {

void FakeOutOfCurrencyOffer::UserNeedsGold(std::function<void()> onClose, bool shouldShowRvButton) {
    // Opened grows with repeated calls, while OnClose and ShowedRvButton hold the latest call's
    // values.
    Opened << "gold";
    OnClose = std::move(onClose);
    ShowedRvButton = shouldShowRvButton;
}

void FakeOutOfCurrencyOffer::UserNeedsEnergy(std::function<void()> onClose, bool shouldShowRvButton) {
    Opened << "energy";
    OnClose = std::move(onClose);
    ShowedRvButton = shouldShowRvButton;
}

void RegisterTestPlayerData(Services& services) {
    Accounts::RegisterPlayerData(services);
    services.Add<FakeOutOfCurrencyOffer>();
    services.Bind<Accounts::IOutOfCurrencyOffer, FakeOutOfCurrencyOffer>();
}

void SetBalance(TestPhone& phone, Accounts::Amount balance) {
    auto& stored = phone.Get<Accounts::WalletStorage>();
    stored.Gold.Set(balance.Gold);
    stored.Energy.Set(balance.Energy);
}

} // namespace Chess::Testing

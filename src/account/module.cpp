#include "account/module.h"

#include "account/storage/prefs.h"
#include "account/storage/purchases.h"
#include "account/storage/stats.h"
#include "account/wallet/currency.h"
#include "account/wallet/energy_recharger.h"

namespace Chess::Accounts {

void RegisterPlayerData(Services& services) {
    services.Add<Stats>();
    services.Add<Prefs>();
    services.Add<Purchases>();

    services.Add<WalletStorage>();
    services.Add<Wallet>();
    services.Add<EnergyRecharger>();
    services.Add<Energy>();
    services.Add<Money>();
}

} // namespace Chess::Accounts
